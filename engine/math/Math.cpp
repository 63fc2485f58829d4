#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace vm::math {

float clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * clamp01(t);
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  t = clamp01(t);
  Quat to = b;
  float d = glm::dot(a, b);
  if (d < 0) {
    to = -b;
    d = -d;
  }
  if (d > 0.9995f) return glm::normalize(glm::lerp(a, to, t));
  float theta = std::acos(std::min(d, 1.0f));
  float s = std::sin(theta);
  return glm::normalize(a * (std::sin((1 - t) * theta) / s) + to * (std::sin(t * theta) / s));
}

Quat angleAxis(float deg, const Vec3& axis) {
  return glm::angleAxis(deg * kDeg2Rad, glm::normalize(axis));
}

Quat euler(const Vec3& deg) {
  return angleAxis(deg.y, kUp) * angleAxis(deg.x, kRight) * angleAxis(deg.z, kForward);
}

float wrapAngle(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

Vec3 eulerAngles(const Quat& qIn) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  auto at = [&](int r, int c) { return m[c][r]; };  // glm is column-major
  float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {  // gimbal lock: fold roll into yaw
    z = 0;
    y = sx > 0 ? std::atan2(at(0, 1), at(0, 0)) : std::atan2(-at(0, 1), at(0, 0));
  }
  return {wrapAngle(x * kRad2Deg), wrapAngle(y * kRad2Deg), wrapAngle(z * kRad2Deg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return kIdentity;
  Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < 1e-12f) {
    // forward parallel to up: any right vector perpendicular to forward will do
    x = glm::cross(std::abs(z.x) < 0.9f ? kRight : kForward, z);
    x = glm::cross(z, x);
  }
  x = glm::normalize(x);
  Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float distance(const Vec3& a, const Vec3& b) {
  return glm::length(a - b);
}

Vec3 normalized(const Vec3& v) {
  float l = glm::length(v);
  return l > 1e-9f ? v / l : Vec3{0};
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// The remainder t - k * length is exactly representable, so a fused multiply-add with the
// right whole k gives it without rounding; a quotient off by one shows as a result outside
// [0, length).
double cycleTime(double t, double length) {
  if (t < length) return t;
  const double k = std::floor(t / length);
  const double r = std::fma(-k, length, t);
  if (r < 0) return std::fma(-(k - 1), length, t);
  if (r >= length) return std::fma(-(k + 1), length, t);
  return r;
}

}  // namespace vm::math
