#include "scenes/builders/LimitSigns.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/TextMesh.h"
#include "scenes/builders/Props.h"
#include "scenes/builders/TrackPath.h"

namespace scenes {

namespace {

constexpr vm::Color kRing{0.85f, 0.08f, 0.08f, 1}, kFace{0.97f, 0.97f, 0.97f, 1};
constexpr vm::Color kFigure{0.05f, 0.05f, 0.05f, 1}, kPost{0.45f, 0.45f, 0.48f, 1};
constexpr vm::Color kCameraBody{0.2f, 0.2f, 0.22f, 1}, kLens{0.05f, 0.05f, 0.1f, 1};
constexpr float kBeside = 2.6f;  // metres right of the rails' centre
constexpr float kSignHeight = 2.7f;
// A sign this close to a signal's post would stand in front of its head: it goes to the left.
constexpr float kSignalClearance = 12;

// A holder beside the track at `chainage`, turned with the line: local +Z is the way of travel.
vm::GameObject& besideTrack(vm::World& w, const char* name, vm::GameObject& root,
                            const lines::Line& line, float chainage, float beside = kBeside) {
  const lines::TrackPoint p = pointOn(line, "", std::max(0.0f, chainage));
  const float yaw = headingOf(p.forward);
  const vm::Vec3 right = glm::normalize(glm::cross(vm::Vec3{0, 1, 0}, p.forward));
  return props::mark(w, name, &root, p.position + right * beside, yaw);
}

bool nearASignal(const lines::Line& line, float chainage) {
  return std::any_of(line.signals.begin(), line.signals.end(), [chainage](const lines::Signal& s) {
    return std::abs(s.chainage - chainage) < kSignalClearance;
  });
}

void limitSign(vm::World& w, vm::GameObject& root, const lines::Line& line, float chainage,
               int limit) {
  const float beside = nearASignal(line, chainage) ? -kBeside : kBeside;
  vm::GameObject& s = besideTrack(w, "LimitSignPost", root, line, chainage, beside);
  props::block(w, "LimitSignPole", &s, {0, kSignHeight / 2, 0}, {0.1f, kSignHeight, 0.1f}, kPost);
  // A red ring round a white face, the figure in black, all facing the oncoming train.
  vm::GameObject& ring = props::mark(w, "LimitSignRing", &s, {0, kSignHeight, -0.06f});
  ring.transform().setLocalEulerAngles({90, 0, 0});
  props::cylinder(ring, 0.6f, 0.04f, kRing);
  vm::GameObject& face = props::mark(w, "LimitSignFace", &s, {0, kSignHeight, -0.09f});
  face.transform().setLocalEulerAngles({90, 0, 0});
  props::cylinder(face, 0.47f, 0.04f, kFace);
  props::worldText(w, "LimitSignFigure", s, {0, kSignHeight, -0.12f}, std::to_string(limit),
                   kFigure, 180)
      .characterSize = 0.12f;
}

void speedCamera(vm::World& w, vm::GameObject& root, const lines::Line& line, float chainage) {
  vm::GameObject& c = besideTrack(w, "SpeedCameraMast", root, line, chainage);
  props::block(w, "SpeedCameraPole", &c, {0, 1.6f, 0}, {0.14f, 3.2f, 0.14f}, kPost);
  props::block(w, "SpeedCameraBody", &c, {-0.2f, 3.3f, 0}, {0.5f, 0.45f, 0.8f}, kCameraBody);
  props::block(w, "SpeedCameraLens", &c, {-0.2f, 3.3f, -0.42f}, {0.25f, 0.25f, 0.05f}, kLens);
}

}  // namespace

void buildLimitSigns(vm::World& w, const lines::Line& line) {
  vm::GameObject& root = w.create("LimitSigns");
  for (const lines::Zone& z : line.zones) {
    limitSign(w, root, line, z.from < 0 ? kLimitSignLead : z.from - kLimitSignLead, z.limit);
    if (z.limit == 30) speedCamera(w, root, line, z.to);
  }
  for (const lines::Station& s : line.stations)
    limitSign(w, root, line, s.limit5Chainage - kLimitSignLead, 5);
}

}  // namespace scenes
