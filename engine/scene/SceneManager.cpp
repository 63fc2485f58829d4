/*
 * Keeps the registered scenes and replaces the current one on request. The load calls only record
 * an entry, which endOfFrame later passes to build, while loadNow builds at once. build empties
 * the world, runs the scene's builder and then wakes its behaviours. A deferred load takes
 * precedence over an async one and drops it.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"

namespace vm {

namespace {
// Async loads take a few frames to build, so callers see progress move.
constexpr float kAsyncStep = 0.3f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

std::vector<SceneManager::Entry>& SceneManager::registry() {
  static std::vector<Entry> r;
  return r;
}

void SceneManager::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
  auto& r = registry();
  // A new registration replaces every entry that shares its name or its build index. Index -1
  // means none, so unindexed scenes clash by name only.
  std::erase_if(r, [&](const Entry& e) {
    return e.name == name || (buildIndex >= 0 && e.index == buildIndex);
  });
  r.push_back(Entry{buildIndex, std::move(name), std::move(builder)});
}

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
  registerScene(-1, std::move(name), std::move(builder));
}

const SceneManager::Entry* SceneManager::lookup(int index) {
  for (const auto& e : registry())
    if (index >= 0 && e.index == index) return &e;
  return nullptr;
}

const SceneManager::Entry* SceneManager::lookup(std::string_view name) {
  for (const auto& e : registry())
    if (e.name == name) return &e;
  return nullptr;
}

std::optional<int> SceneManager::indexOf(std::string_view name) {
  const Entry* e = lookup(name);
  if (!e || e->index < 0) return std::nullopt;
  return e->index;
}

bool SceneManager::has(std::string_view name) {
  return lookup(name) != nullptr;
}

std::vector<std::string> SceneManager::sceneNames() {
  std::vector<std::string> names;
  for (const auto& e : registry()) names.push_back(e.name);
  std::sort(names.begin(), names.end());
  return names;
}

template <class E>
static const E* require(const E* e, const std::string& what) {
  if (!e) throw std::invalid_argument("no scene " + what);
  return e;
}

void SceneManager::loadScene(int buildIndex) {
  // An unknown scene throws before the assignment, so an earlier request stays in place. A later
  // valid request replaces an earlier one.
  pending_ = require(lookup(buildIndex), std::to_string(buildIndex));
}

void SceneManager::loadScene(std::string_view name) {
  pending_ = require(lookup(name), std::string(name));
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
  asyncEntry_ = require(lookup(buildIndex), std::to_string(buildIndex));
  async_ = std::make_shared<AsyncOperation>();
  return async_;
}

void SceneManager::loadNow(std::string_view name) {
  build(*require(lookup(name), std::string(name)));
}

void SceneManager::loadNow(int buildIndex) {
  build(*require(lookup(buildIndex), std::to_string(buildIndex)));
}

void SceneManager::build(const Entry& e) {
  // An async load still in flight was begun by the scene now going: it is dropped, so that it
  // is not built over this one a frame later. Loads begun by the new scene as it wakes stay.
  async_.reset();
  asyncEntry_ = nullptr;
  World& w = engine_.world();
  w.clearScene();
  w.beginBuild();
  // Set before the builder runs, so that the builder and every awake() already see the new scene
  // as the active one.
  activeIndex_ = e.index;
  activeName_ = e.name;
  ++loads_;
  e.builder(w);
  w.activate();
}

void SceneManager::endOfFrame() {
  if (pending_) {
    const Entry* e = pending_;
    // Cleared before building, because an awake() in the new scene may request another load, which
    // must survive until the next call.
    pending_ = nullptr;
    build(*e);
    return;
  }
  if (async_) {
    if (async_->progress < kHeldProgress) {
      // Progress goes 0, 0.3, 0.6, 0.9 over three calls, and the fourth builds if activation is
      // allowed. The min keeps the held value at exactly kHeldProgress.
      async_->progress = std::min(kHeldProgress, async_->progress + kAsyncStep);
    } else if (async_->allowSceneActivation) {
      // build resets async_ and asyncEntry_, so both are taken out first; the local handle is what
      // lets the caller still see the load finish.
      auto op = std::move(async_);
      const Entry* e = asyncEntry_;
      asyncEntry_ = nullptr;
      build(*e);
      op->progress = 1.0f;
      op->isDone = true;
    }
  }
}

}  // namespace vm
