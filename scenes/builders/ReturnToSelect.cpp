/*
 * Schedules back when the behaviour starts, so seconds must be set before then; back loads the
 * selection scene.
 */
#include "scenes/builders/ReturnToSelect.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "scenes/builders/LevelNames.h"

namespace scenes {

void ReturnToSelect::start() {
  invoke(&ReturnToSelect::back, seconds);
}

void ReturnToSelect::back() {
  vm::Engine::current().scenes().loadScene(level::kSelectIndex);
}

}  // namespace scenes
