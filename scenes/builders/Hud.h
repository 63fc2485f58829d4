#pragma once
// The driving HUD: the controls every level scene (and the test scenes) carries, by name.
#include "engine/scene/World.h"

namespace vm {
class Button;
class Canvas;
class Slider;
class Text;
}  // namespace vm

namespace scenes {

struct Hud {
  vm::GameObject* canvas = nullptr;
  vm::Slider* throttle = nullptr;
  vm::Button* stopButton = nullptr;
  vm::Button* cameraButton = nullptr;
  vm::Text* speedometer = nullptr;
  vm::GameObject* gauge = nullptr;  // parent of the bars "20" ... "99"
};

Hud buildHud(vm::World& world);

}  // namespace scenes
