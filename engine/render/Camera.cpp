/*
 * Converts points between world, viewport and screen space and builds the matrices a renderer
 * needs. Viewport space is the hub: the screen conversions scale by screenSize() and hand over to
 * the viewport ones. Results are computed afresh from the transform, the lens fields and the
 * screen size, so a change to these needs no refresh call. Attaching enters the camera in its
 * engine's RenderWorld, where main() looks for it.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiSystem.h"

namespace vm {

namespace {
// Points in the camera's plane would divide by zero; they land far off screen instead.
constexpr float kMinDepth = 1e-6f;

float safeDepth(float z) {
  if (std::abs(z) >= kMinDepth) return z;
  return z < 0 ? -kMinDepth : kMinDepth;
}
}  // namespace

Camera* Camera::main() {
  Engine* e = Engine::currentOrNull();
  if (!e) return nullptr;
  RenderWorld* w = RenderWorld::find(e);
  return w ? w->mainCamera() : nullptr;
}

// The object's own engine comes first, then the current one; with neither, a fixed 1280 by 720 is
// used.
Vec2 Camera::screenSize() const {
  Engine* e = gameObject().world().engine();
  if (!e) e = Engine::currentOrNull();
  if (!e) return {1280, 720};
  return {static_cast<float>(e->ui().screenWidth()), static_cast<float>(e->ui().screenHeight())};
}

float Camera::aspect() const {
  Vec2 s = screenSize();
  return s.x / s.y;
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  const Transform& t = transform();
  Vec3 c = glm::inverse(t.rotation()) * (world - t.position());
  float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  // Only the divisor is clamped: the z returned is the true depth, negative behind the camera. At
  // a 90 degree field of view tanHalf is 1, so a point 10 ahead and 5 up gives y = 0.5 + 0.5 * 5 /
  // 10 = 0.75.
  float z = safeDepth(c.z);
  return {0.5f + 0.5f * c.x / (z * tanHalf * aspect()), 0.5f + 0.5f * c.y / (z * tanHalf), c.z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& v) const {
  const Transform& t = transform();
  float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  // Undoes worldToViewportPoint: y = 0.75 at z = 10 and 90 degrees gives 0.25 * 2 * 10 = 5 up.
  Vec3 c{(v.x - 0.5f) * 2 * v.z * tanHalf * aspect(), (v.y - 0.5f) * 2 * v.z * tanHalf, v.z};
  return t.position() + t.rotation() * c;
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vec3 Camera::screenToViewportPoint(const Vec3& screen) const {
  Vec2 s = screenSize();
  return {screen.x / s.x, screen.y / s.y, screen.z};
}

Vec3 Camera::viewportToScreenPoint(const Vec3& viewport) const {
  Vec2 s = screenSize();
  return {viewport.x * s.x, viewport.y * s.y, viewport.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // Built from position and rotation alone, so that a scaled object does not scale the view.
  glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(fieldOfView * math::kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

void Camera::onAttach() {
  if (Engine* e = gameObject().world().engine()) {
    world_ = &RenderWorld::of(*e);
    world_->add(*this);
  }
}

void Camera::onDetach() {
  if (world_) world_->remove(*this);
  world_ = nullptr;
}

}  // namespace vm
