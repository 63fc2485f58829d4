/*
 * Loads the menu scene when the back key is released, so holding the key down does not repeat the
 * load.
 */
#include "game/frontend/BackBtn.h"

#include "engine/input/Input.h"
#include "game/progress/SceneIndex.h"

namespace game {

void BackBtn::update() {
  if (vm::Input::getKeyUp(vm::Key::Back)) scene_index::load(scene_index::kMenu);
}

}  // namespace game
