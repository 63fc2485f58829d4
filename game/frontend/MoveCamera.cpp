/*
 * Turns the view while button 0 is held. The press stores the starting point, and each later frame
 * turns the object about its own right axis and the up axis by the distance from that point, so a
 * pointer held still away from it keeps the view turning. The separate camera object, when set,
 * has its sideways angle clamped.
 */
#include "game/frontend/MoveCamera.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"

namespace game {

namespace {
constexpr float kYawLimit = 45.0f;
}

float MoveCamera::NormalizeAngle(float angle) {
  while (angle > 360.0f) angle -= 360.0f;
  while (angle < 0.0f) angle += 360.0f;
  return angle;
}

float MoveCamera::ClampAngle(float angle, float min, float max) {
  auto signedAngle = [](float a) {
    a = NormalizeAngle(a);
    // 350 becomes -10 and so passes limits of -45 and 45 unchanged; unfolded it would be clamped
    // to 45.
    return a > 180.0f ? a - 360.0f : a;
  };
  angle = signedAngle(angle);
  min = signedAngle(min);
  max = signedAngle(max);
  // Low bound first, so that a range given upside down still gives an answer.
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

void MoveCamera::update() {
  if (vm::Input::getMouseButtonDown(0)) {
    mouseOrigin = vm::Input::mousePosition();
    isRotating = true;
  }
  if (!vm::Input::getMouseButton(0)) {
    isRotating = false;
    return;
  }
  if (!isRotating) return;

  if (cam) {
    vm::Transform& ct = cam->transform();
    ct.setLocalEulerAngles({0, ClampAngle(ct.localEulerAngles().y, -kYawLimit, kYawLimit), 0});
  }

  // Viewport units: fractions of the screen's width and height.
  const vm::Vec3 p = vm::Input::mousePosition();
  const vm::Vec2 d{(p.x - mouseOrigin.x) / static_cast<float>(vm::Screen::width()),
                   (p.y - mouseOrigin.y) / static_cast<float>(vm::Screen::height())};

  vm::Transform& self = transform();
  self.rotateAround(self.position(), self.right(), -(d.y * sensitivity));
  // A drag of a quarter of the screen's width at sensitivity 4 turns 1 degree per frame.
  self.rotateAround(self.position(), vm::math::kUp, d.x * sensitivity);
}

}  // namespace game
