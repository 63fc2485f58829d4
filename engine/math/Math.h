#pragma once
// Vector and rotation maths under the engine's conventions: Y up, Z forward, X right; Euler
// angles in degrees applied Z, then X, then Y; angles read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // glm stores (w, x, y, z); construct with Quat(w, x, y, z)

namespace math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kIdentity{1, 0, 0, 0};

float clamp01(float t);
float lerp(float a, float b, float t);  // t clamped to [0, 1]
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Quat slerp(const Quat& a, const Quat& b, float t);  // t clamped; takes the short way

// Rotation of `deg` degrees about each axis, applied Z, then X, then Y.
Quat euler(const Vec3& deg);
inline Quat euler(float x, float y, float z) {
  return euler(Vec3{x, y, z});
}
// The Euler angles of a rotation, each in [0, 360).
Vec3 eulerAngles(const Quat& q);
float wrapAngle(float deg);  // into [0, 360)
Quat angleAxis(float deg, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3{0, 1, 0});
float distance(const Vec3& a, const Vec3& b);
Vec3 normalized(const Vec3& v);  // zero stays zero
float moveTowards(float current, float target, float maxDelta);
// std::fmod(t, length) for t >= 0 and length > 0, bit for bit, at a fraction of its cost.
double cycleTime(double t, double length);

}  // namespace math
}  // namespace vm
