#pragma once
// A perspective camera looking along its object's forward. Screen points are in pixels from
// the bottom-left corner of the window; viewport points in fractions of its width and height;
// the z of either is the distance in front of the camera, in world units. The screen is the
// engine's (Screen::width() and height()).
#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vm {

class RenderWorld;

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  bool enabled = true;
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color clearColor{0.19f, 0.30f, 0.47f, 1};

  // The enabled camera on the first active object tagged "MainCamera" (creation order).
  static Camera* main();

  Vec3 worldToViewportPoint(const Vec3& world) const;
  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 screenToViewportPoint(const Vec3& screen) const;
  Vec3 viewportToScreenPoint(const Vec3& viewport) const;
  Vec3 viewportToWorldPoint(const Vec3& viewport) const;
  Vec3 screenToWorldPoint(const Vec3& screen) const;

  // Screen width over height.
  float aspect() const;
  // For a renderer: world to camera space, and camera space to clip space (GL depth range).
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;

 protected:
  void onAttach() override;
  void onDetach() override;

 private:
  Vec2 screenSize() const;
  RenderWorld* world_ = nullptr;
};

}  // namespace vm
