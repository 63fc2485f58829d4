/*
 * Passes scene changes to the current engine; with none running, load() does nothing.
 */
#include "game/progress/SceneIndex.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

namespace game::scene_index {

void load(int buildIndex) {
  if (vm::Engine* e = vm::Engine::currentOrNull()) e->scenes().loadScene(buildIndex);
}

}  // namespace game::scene_index
