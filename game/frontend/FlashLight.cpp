#include "game/frontend/FlashLight.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace game {

void FlashLight::update() {
  if (vm::Input::getMouseButtonDown(0)) startCoroutine(flash());
}

// Overlapping touches overlap their flashes; the first to end puts the light out.
vm::Routine FlashLight::flash() {
  if (Flash) Flash->setActive(true);
  co_await vm::waitForSeconds(FlashLength);
  if (Flash) Flash->setActive(false);
}

}  // namespace game
