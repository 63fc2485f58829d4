#include "scenes/builders/Sidings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/builders/Props.h"
#include "scenes/builders/TrackMarkers.h"
#include "scenes/builders/TrackPath.h"
#include "scenes/builders/TrackScenery.h"
#include "scenes/lines/LineFile.h"

namespace scenes {

namespace {

constexpr vm::Color kSignBoard{1.0f, 0.85f, 0.1f, 1}, kSignMark{0.08f, 0.08f, 0.08f, 1};
constexpr vm::Color kPost{0.3f, 0.3f, 0.3f, 1}, kBuffer{0.85f, 0.15f, 0.1f, 1};
constexpr vm::Color kBufferFace{0.95f, 0.95f, 0.95f, 1}, kLamp{1.0f, 0.1f, 0.05f, 1};
constexpr float kSidingSpacing = 10;  // metres between the siding's markers
constexpr float kSignOffset = 3.2f;   // from the track centre

float lengthOf(const std::vector<lines::Segment>& segments) {
  float sum = 0;
  for (const lines::Segment& s : segments) sum += s.length;
  return sum;
}

vm::GameObject& placed(vm::World& w, const std::string& name, vm::GameObject& parent,
                       const vm::Vec3& at, float yaw) {
  vm::GameObject& o = w.create(name, &parent.transform());
  o.transform().setPosition(at);
  o.transform().setEulerAngles({0, yaw, 0});
  return o;
}

// A buffer stop across the rails, facing a train coming along +z of its own space.
void bufferStop(vm::World& w, vm::GameObject& o) {
  props::block(w, "BufferBeam", &o, {0, 0.9f, 0}, {2.6f, 0.5f, 0.4f}, kBuffer);
  props::block(w, "BufferFace", &o, {0, 0.9f, -0.22f}, {1.0f, 0.2f, 0.04f}, kBufferFace);
  for (float x : {-0.9f, 0.9f})
    props::block(w, "BufferLeg", &o, {x, 0.45f, 0.6f}, {0.25f, 0.9f, 1.6f}, kBuffer);
  props::block(w, "BufferLamp", &o, {0, 1.4f, 0}, {0.25f, 0.25f, 0.15f}, kLamp);
}

// A board on a post beside the track: a black arrow slanting toward the side the points lead.
void switchSign(vm::World& w, vm::GameObject& o, int side) {
  props::block(w, "SwitchSignPost", &o, {0, 1.1f, 0}, {0.1f, 2.2f, 0.1f}, kPost);
  props::block(w, "SwitchSignBoard", &o, {0, 2.5f, 0}, {0.9f, 0.9f, 0.06f}, kSignBoard);
  vm::GameObject& arrow =
      props::block(w, "SwitchSignArrow", &o, {0, 2.5f, -0.04f}, {0.12f, 0.7f, 0.02f}, kSignMark);
  arrow.transform().setLocalEulerAngles({0, 0, -30.0f * static_cast<float>(side)});
}

}  // namespace

void addSidings(vm::World& w, const lines::Line& line) {
  vm::GameObject& root = w.create("Sidings");
  int n = 0;
  for (const lines::SwitchPoint& s : line.switches) {
    const std::string id = std::to_string(n++);
    // The siding from the points to its dead end.
    const float to = s.side.from + lengthOf(s.side.segments);
    std::vector<TrackPoint> points;
    for (float c = s.side.from; c < to; c += kSidingSpacing)
      points.push_back({sidePointAt(line.track, s.side, c).position, {}});
    points.push_back({s.side.deadEnd.position, {}});
    addSidingScenery(w, ("Siding" + id).c_str(), points);
    bufferStop(w, placed(w, "SidingEnd" + id, root, s.side.deadEnd.position, s.side.deadEnd.yaw));

    // The sign, on the side the points lead to.
    const float at = std::max(0.0f, s.chainage - kSwitchSignAhead);
    const lines::TrackPoint p = lines::pointAt(line.track, at);
    const float yaw = headingOf(p.forward);
    const vm::Vec3 right{p.forward.z, 0, -p.forward.x};
    switchSign(w,
               placed(w, "SwitchSign" + id, root,
                      p.position + right * (kSignOffset * static_cast<float>(s.side.side)), yaw),
               s.side.side);
  }
  // The terminus: the main track ends at a buffer stop past the last platform.
  const float end = line.track.length();
  const lines::TrackPoint last = lines::pointAt(line.track, end);
  bufferStop(w, placed(w, "Terminus", root, last.position, headingOf(last.forward)));
}

}  // namespace scenes
