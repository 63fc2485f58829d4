#pragma once
// World-space trigger shapes and the two tests the trigger phase needs: do two shapes touch
// now, and when does a moving one first touch a resting one.
#include <cstdint>

#include "engine/math/Math.h"

namespace vm::physics {

struct Aabb {
  Vec3 min{0};
  Vec3 max{0};

  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
           min.z <= o.max.z && o.min.z <= max.z;
  }
  bool contains(const Aabb& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && o.max.x <= max.x &&
           o.max.y <= max.y && o.max.z <= max.z;
  }
  Aabb merged(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  Aabb shifted(const Vec3& d) const { return {min + d, max + d}; }
  float area() const {
    Vec3 e = max - min;
    return 2.0f * (e.x * e.y + e.y * e.z + e.z * e.x);
  }
};

// An oriented box or a sphere, in world space.
struct Shape {
  enum class Kind : std::uint8_t { Box, Sphere };

  Kind kind = Kind::Sphere;
  Vec3 center{0};
  Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box: unit axes
  Vec3 half{0};                                      // box: half extents along the axes
  float radius = 0;                                  // sphere

  static Shape box(const Vec3& center, const Quat& rotation, const Vec3& half);
  static Shape sphere(const Vec3& center, float radius);

  Aabb bounds() const;
  Shape translated(const Vec3& d) const {
    Shape s = *this;
    s.center += d;
    return s;
  }
  // Same placement and extent (the centre aside): a box that neither turned nor changed size.
  bool sameFrame(const Shape& o) const;
};

// Whether the two shapes touch (boundaries included).
bool overlap(const Shape& a, const Shape& b);

// The earliest fraction t in [0, 1] at which `a`, moved by t * d, touches `b` shrunk by `skin`
// (a negative skin grows it). False if they do not touch along the way.
bool sweep(const Shape& a, const Shape& b, const Vec3& d, float skin, float& t);

}  // namespace vm::physics
