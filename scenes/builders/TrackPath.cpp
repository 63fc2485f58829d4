#include "scenes/builders/TrackPath.h"

#include <algorithm>
#include <cmath>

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

// How far the track is lowered at a chainage: ramps down inside the tunnel span, level, and
// ramps back up before its end.
float lowering(const lines::Track& t, float c) {
  if (t.depth == 0 || c <= t.tunnelFrom || c >= t.tunnelTo) return 0;
  const float ramp = std::max(t.ramp, 1e-3f);
  const float in = std::min(1.0f, (c - t.tunnelFrom) / ramp);
  const float out = std::min(1.0f, (t.tunnelTo - c) / ramp);
  return t.depth * std::min(in, out);
}

}  // namespace

TrackPoint pointAt(const lines::Track& t, float c) {
  TrackPoint p = walk(t.start.position, t.start.yaw, t.segments, c);
  p.position.y -= lowering(t, c);
  return p;
}

TrackPoint sidePointAt(const lines::Track& main, const lines::SideTrack& side, float c) {
  const TrackPoint from = pointAt(main, side.from);
  return walk(from.position, headingOf(from.forward), side.segments, c - side.from);
}

TrackPoint pointOn(const lines::Line& line, const std::string& trackId, float c) {
  if (!trackId.empty())
    for (const lines::SwitchPoint& s : line.switches)
      if (s.side.id == trackId) return sidePointAt(line.track, s.side, c);
  return pointAt(line.track, c);
}

std::vector<TrackPoint> trackMarkers(const lines::Track& t) {
  const float length = t.length();
  const int count = std::max(1, static_cast<int>(std::ceil(length / t.markerSpacing - 1e-4f)));
  std::vector<TrackPoint> out;
  out.reserve(static_cast<size_t>(count) + 1);
  for (int i = 0; i <= count; ++i)
    out.push_back(pointAt(t, length * static_cast<float>(i) / static_cast<float>(count)));
  return out;
}

float headingOf(const vm::Vec3& f) {
  return vm::math::wrapAngle(std::atan2(f.x, f.z) * vm::math::kRad2Deg);
}

WorldPose poseOf(const lines::Pose& p) {
  return {p.position, p.yaw};
}

}  // namespace scenes
