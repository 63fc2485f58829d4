/*
 * Connects scene names and build indices to the functions that build them, and answers questions
 * about a level's line by scene name. Level builds and both queries load the line through
 * builtinLine and treat an exception from it as a refusal.
 */
#include "scenes/builders/Registry.h"

#include <exception>
#include <memory>

#include "engine/scene/SceneManager.h"
#include "game/GameConstants.h"
#include "scenes/builders/BenchScene.h"
#include "scenes/builders/LevelNames.h"
#include "scenes/builders/LevelScene.h"
#include "scenes/builders/MenuScene.h"
#include "scenes/builders/TestTrack.h"
#include "scenes/lines/LineFile.h"

namespace scenes {

namespace {

// The line is read in full before anything is built, so a refused one leaves no half-built
// level behind: only the error scene.
void buildLevel(vm::World& w, int level) {
  // Stays null when loading throws, and that is what selects the error scene below.
  std::shared_ptr<const lines::Line> line;
  std::string refused;
  try {
    line = lines::builtinLine(level);
  } catch (const std::exception& e) {
    refused = e.what();
  }
  if (line)
    buildLevelScene(w, *line);
  else
    buildLineErrorScene(w, refused);
}

// Gives the level number counted from 1, so the third scene name gives 3; 0 means the name is no
// level.
int levelOf(std::string_view sceneName) {
  for (int i = 0; i < game::constants::kLevelCount; ++i)
    if (sceneName == level::kSceneNames[i]) return i + 1;
  return 0;
}

}  // namespace

void registerAll() {
  registerMenuScenes();
  // Each builder captures its own copy of i, since it runs long after this loop has ended.
  for (int i = 0; i < game::constants::kLevelCount; ++i)
    vm::SceneManager::registerScene(level::kFirstLevelIndex + i, level::kSceneNames[i],
                                    [i](vm::World& w) { buildLevel(w, i + 1); });
  vm::SceneManager::registerScene("test-track", buildTestTrack);
  vm::SceneManager::registerScene("bench-frame", buildBenchScene);
}

std::vector<std::string> levelStationNames(std::string_view sceneName) {
  std::vector<std::string> out;
  const int level = levelOf(sceneName);
  if (!level) return out;
  try {
    for (const lines::Station& s : lines::builtinLine(level)->stations) out.push_back(s.name);
  } catch (const std::exception&) {
    out.clear();
  }
  return out;
}

std::string refusedLine(std::string_view sceneName) {
  const int level = levelOf(sceneName);
  if (!level) return {};
  try {
    // Loaded only to see whether it throws; the line itself is dropped.
    lines::builtinLine(level);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

}  // namespace scenes
