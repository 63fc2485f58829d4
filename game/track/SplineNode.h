#pragma once
#include "engine/math/Math.h"

namespace game {

// One node of the track: where the rig passes, how it is turned there, and when.
class SplineNode {
 public:
  vm::Vec3 Point;   // world position
  vm::Quat Rot;     // orientation at the node
  float Time;       // path seconds (seconds at speed fraction 1)
  vm::Vec2 EaseIO;  // x = end of ease-in, y = start of ease-out, as fractions of the segment

  SplineNode(const vm::Vec3& p, const vm::Quat& q, float t, const vm::Vec2& io)
      : Point(p), Rot(q), Time(t), EaseIO(io) {}
  SplineNode(const SplineNode& o) = default;
  SplineNode& operator=(const SplineNode& o) = default;
};

}  // namespace game
