#include "engine/physics/Shapes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace vm::physics {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Below this a motion component is treated as no motion, so nothing divides by zero.
constexpr float kStill = 1e-20f;

// First t in [0, 1] at which the point m + t * v comes within r of the origin.
bool pointSphere(const Vec3& m, const Vec3& v, float r, float& t) {
  float c = glm::dot(m, m) - r * r;
  if (c <= 0) {
    t = 0;
    return true;
  }
  float b = glm::dot(m, v);
  float a = glm::dot(v, v);
  if (b >= 0 || a <= kStill) return false;  // moving away, or not moving
  float disc = b * b - a * c;
  if (disc < 0) return false;
  float hit = (-b - std::sqrt(disc)) / a;
  if (hit > 1) return false;
  t = hit;
  return true;
}

// The point p + t * v against the capsule of radius r around the box edge that runs along
// axis k through `corner` (the other two coordinates fixed), spanning [-hk, hk].
bool pointEdgeCapsule(const Vec3& p, const Vec3& v, int k, const Vec3& corner, float hk, float r,
                      float& t) {
  int i = (k + 1) % 3;
  int j = (k + 2) % 3;
  float best = kInf;
  float mx = p[i] - corner[i];
  float my = p[j] - corner[j];
  float c = mx * mx + my * my - r * r;
  if (c <= 0) {
    if (std::fabs(p[k]) <= hk) {
      t = 0;
      return true;
    }
  } else {
    float a = v[i] * v[i] + v[j] * v[j];
    float b = mx * v[i] + my * v[j];
    float disc = b * b - a * c;
    if (a > kStill && b < 0 && disc >= 0) {
      float hit = (-b - std::sqrt(disc)) / a;
      if (hit <= 1 && std::fabs(p[k] + hit * v[k]) <= hk) best = hit;
    }
  }
  for (float side : {-hk, hk}) {
    Vec3 end = corner;
    end[k] = side;
    float hit;
    if (pointSphere(p - end, v, r, hit)) best = std::min(best, hit);
  }
  if (best > 1) return false;
  t = best;
  return true;
}

// A sphere at c with radius r, moved by d, against the box. Works in the box's frame, where
// the shape met is the box grown by r with rounded edges and corners: the grown box first,
// then, if it was entered next to an edge or a corner, the capsules of those edges.
bool sweepSphereBox(const Vec3& c, float r, const Vec3& d, const Shape& box, float skin, float& t) {
  Vec3 h = glm::max(box.half - Vec3(skin), Vec3(0));
  r = std::max(r, 0.0f);
  Vec3 rel = c - box.center;
  Vec3 p{glm::dot(rel, box.axis[0]), glm::dot(rel, box.axis[1]), glm::dot(rel, box.axis[2])};
  Vec3 v{glm::dot(d, box.axis[0]), glm::dot(d, box.axis[1]), glm::dot(d, box.axis[2])};
  float tmin = 0;
  float tmax = 1;
  for (int i = 0; i < 3; ++i) {
    float e = h[i] + r;
    if (std::fabs(v[i]) <= kStill) {
      if (std::fabs(p[i]) > e) return false;
      continue;
    }
    float t0 = (-e - p[i]) / v[i];
    float t1 = (e - p[i]) / v[i];
    if (t0 > t1) std::swap(t0, t1);
    tmin = std::max(tmin, t0);
    tmax = std::min(tmax, t1);
    if (tmin > tmax) return false;
  }
  Vec3 q = p + tmin * v;
  unsigned below = 0;
  unsigned above = 0;
  for (int i = 0; i < 3; ++i) {
    if (q[i] < -h[i]) below |= 1u << i;
    if (q[i] > h[i]) above |= 1u << i;
  }
  unsigned outside = below | above;
  int count = std::popcount(outside);
  if (count <= 1) {  // entered through a face
    t = tmin;
    return true;
  }
  Vec3 corner;
  for (int i = 0; i < 3; ++i) corner[i] = (above >> i & 1u) ? h[i] : -h[i];
  float best = kInf;
  for (int k = 0; k < 3; ++k) {
    // Next to an edge, only that edge's capsule; next to a corner, the three edges meeting there.
    if (count == 2 && (outside >> k & 1u)) continue;
    float hit;
    if (pointEdgeCapsule(p, v, k, corner, h[k], r, hit)) best = std::min(best, hit);
  }
  if (best > 1) return false;
  t = best;
  return true;
}

// Separating axes with motion: on each of the 15 axes the projections overlap during one
// interval of t; the boxes touch where all intervals meet.
bool sweepBoxBox(const Shape& a, const Shape& b, const Vec3& d, float skin, float& t) {
  Vec3 bh = glm::max(b.half - Vec3(skin), Vec3(0));
  Vec3 c = b.center - a.center;
  float tIn = 0;
  float tOut = 1;
  auto onAxis = [&](const Vec3& l) {
    float s = glm::dot(l, c);
    float r = std::fabs(glm::dot(l, a.axis[0])) * a.half.x +
              std::fabs(glm::dot(l, a.axis[1])) * a.half.y +
              std::fabs(glm::dot(l, a.axis[2])) * a.half.z +
              std::fabs(glm::dot(l, b.axis[0])) * bh.x + std::fabs(glm::dot(l, b.axis[1])) * bh.y +
              std::fabs(glm::dot(l, b.axis[2])) * bh.z;
    float v = glm::dot(l, d);
    if (std::fabs(v) <= kStill) return std::fabs(s) <= r;
    // Overlap on this axis while |s - t v| <= r.
    float t0 = (s - r) / v;
    float t1 = (s + r) / v;
    if (t0 > t1) std::swap(t0, t1);
    tIn = std::max(tIn, t0);
    tOut = std::min(tOut, t1);
    return tIn <= tOut;
  };
  for (const Vec3& l : a.axis)
    if (!onAxis(l)) return false;
  for (const Vec3& l : b.axis)
    if (!onAxis(l)) return false;
  for (const Vec3& ea : a.axis) {
    for (const Vec3& eb : b.axis) {
      Vec3 l = glm::cross(ea, eb);
      // Near-parallel edges: the face axes already decide.
      if (glm::dot(l, l) < 1e-6f) continue;
      if (!onAxis(l)) return false;
    }
  }
  t = tIn;
  return true;
}

}  // namespace

Shape Shape::box(const Vec3& center, const Quat& rotation, const Vec3& half) {
  Shape s;
  s.kind = Kind::Box;
  s.center = center;
  glm::mat3 m = glm::mat3_cast(rotation);
  s.axis[0] = m[0];
  s.axis[1] = m[1];
  s.axis[2] = m[2];
  s.half = glm::abs(half);
  return s;
}

Shape Shape::sphere(const Vec3& center, float radius) {
  Shape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  return s;
}

Aabb Shape::bounds() const {
  Vec3 e;
  if (kind == Kind::Sphere) {
    e = Vec3(radius);
  } else {
    e = glm::abs(axis[0]) * half.x + glm::abs(axis[1]) * half.y + glm::abs(axis[2]) * half.z;
  }
  return {center - e, center + e};
}

bool Shape::sameFrame(const Shape& o) const {
  if (kind != o.kind) return false;
  if (kind == Kind::Sphere) return radius == o.radius;
  return half == o.half && axis[0] == o.axis[0] && axis[1] == o.axis[1] && axis[2] == o.axis[2];
}

bool sweep(const Shape& a, const Shape& b, const Vec3& d, float skin, float& t) {
  using K = Shape::Kind;
  if (a.kind == K::Box && b.kind == K::Box) return sweepBoxBox(a, b, d, skin, t);
  if (a.kind == K::Sphere && b.kind == K::Box)
    return sweepSphereBox(a.center, a.radius, d, b, skin, t);
  // A moving box against a resting sphere is the sphere moving the other way against the box.
  if (a.kind == K::Box) return sweepSphereBox(b.center, b.radius - skin, -d, a, 0, t);
  return pointSphere(a.center - b.center, d, a.radius + std::max(b.radius - skin, 0.0f), t);
}

bool overlap(const Shape& a, const Shape& b) {
  float t;
  return sweep(a, b, Vec3(0), 0, t);
}

}  // namespace vm::physics
