#pragma once
// Free-look: dragging a finger across the screen turns the view, joystick-like: the farther
// the finger is from where it went down, the faster the view turns.
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
}

namespace game {

class MoveCamera : public vm::Behaviour {
 public:
  float sensitivity = 4;   // degrees per viewport width of drag, per frame
  vm::Vec3 mouseOrigin{};  // screen point where the drag began
  bool isRotating = false;
  vm::GameObject* cam = nullptr;  // its sideways angle is kept within +-45 degrees

  void update() override;

  // Angles in degrees, brought into (-180, 180] and clamped to [min, max].
  static float ClampAngle(float angle, float min, float max);
  // Brought into [0, 360].
  static float NormalizeAngle(float angle);
};

}  // namespace game
