#include "scenes/builders/Registry.h"

#include "engine/scene/SceneManager.h"
#include "scenes/builders/BenchScene.h"
#include "scenes/builders/MenuScene.h"
#include "scenes/builders/TestTrack.h"

namespace scenes {

void registerAll() {
  registerMenuScenes();
  vm::SceneManager::registerScene("test-track", buildTestTrack);
  vm::SceneManager::registerScene("bench-frame", buildBenchScene);
}

}  // namespace scenes
