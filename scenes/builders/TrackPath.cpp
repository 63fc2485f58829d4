#include "scenes/builders/TrackPath.h"

#include <algorithm>
#include <cmath>

#include "scenes/lines/LineFile.h"

namespace scenes {

namespace {

using lines::Segment;
using lines::SegmentKind;
using lines::TrackPoint;

vm::Vec3 facing(float headingDeg) {
  const float h = headingDeg * vm::math::kDeg2Rad;
  return {std::sin(h), 0, std::cos(h)};
}

// Walks `distance` metres along a chain of segments from a point and heading; past the end
// it carries on straight.
TrackPoint walk(vm::Vec3 pos, float heading, const std::vector<Segment>& segments, float distance) {
  float left = std::max(0.0f, distance);
  for (const Segment& s : segments) {
    const float d = std::min(left, s.length);
    if (s.kind == SegmentKind::Curve && s.turn != 0 && s.length > 0) {
      // Heading grows linearly along the curve (positive turns right, clockwise from above).
      const float k = s.turn * vm::math::kDeg2Rad / s.length;  // radians per metre
      const float h0 = heading * vm::math::kDeg2Rad, h1 = h0 + k * d;
      pos.x += (std::cos(h0) - std::cos(h1)) / k;
      pos.z += (std::sin(h1) - std::sin(h0)) / k;
      heading += s.turn * d / s.length;
    } else {
      pos += facing(heading) * d;
    }
    left -= d;
    if (left <= 0) return {pos, facing(heading)};
  }
  return {pos + facing(heading) * left, facing(heading)};
}

}  // namespace

TrackPoint sidePointAt(const lines::Track& main, const lines::SideTrack& side, float c) {
  const TrackPoint from = lines::pointAt(main, side.from);
  return walk(from.position, headingOf(from.forward), side.segments, c - side.from);
}

TrackPoint pointOn(const lines::Line& line, const std::string& trackId, float c) {
  if (!trackId.empty())
    for (const lines::SwitchPoint& s : line.switches)
      if (s.side.id == trackId) return sidePointAt(line.track, s.side, c);
  return lines::pointAt(line.track, c);
}

float headingOf(const vm::Vec3& f) {
  return vm::math::wrapAngle(std::atan2(f.x, f.z) * vm::math::kRad2Deg);
}

WorldPose poseOf(const lines::Pose& p) {
  return {p.position, p.yaw};
}

}  // namespace scenes
