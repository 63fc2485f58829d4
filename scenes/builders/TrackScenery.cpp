#include "scenes/builders/TrackScenery.h"

#include <string>

#include "scenes/builders/Props.h"

namespace scenes {

namespace {
constexpr vm::Color kBallast{0.42f, 0.40f, 0.38f, 1};
constexpr vm::Color kRail{0.55f, 0.55f, 0.6f, 1};
constexpr float kGauge = 1.435f;
}  // namespace

void addTrackScenery(vm::World& w, const std::vector<TrackPoint>& points) {
  vm::GameObject& root = w.create("PermanentWay");
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const vm::Vec3 a = points[i].position, b = points[i + 1].position;
    const vm::Vec3 d = b - a;
    const float len = vm::math::distance(a, b);
    if (len <= 0) continue;
    vm::GameObject& seg = w.create("Way" + std::to_string(i), &root.transform());
    seg.transform().setPosition((a + b) * 0.5f);
    seg.transform().setRotation(vm::math::lookRotation(d / len));
    props::box(seg, {3.2f, 0.3f, len}, kBallast);
    props::block(w, "RailL", &seg, {-kGauge / 2, 0.25f, 0}, {0.08f, 0.15f, len}, kRail);
    props::block(w, "RailR", &seg, {kGauge / 2, 0.25f, 0}, {0.08f, 0.15f, len}, kRail);
  }
}

}  // namespace scenes
