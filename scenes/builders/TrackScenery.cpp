#include "scenes/builders/TrackScenery.h"

#include <string>

#include "scenes/builders/Props.h"

namespace scenes {

namespace {
constexpr vm::Color kBallast{0.42f, 0.40f, 0.38f, 1};
constexpr vm::Color kRail{0.55f, 0.55f, 0.6f, 1};
constexpr vm::Color kTunnel{0.28f, 0.27f, 0.26f, 1};
constexpr vm::Color kGround{0.36f, 0.48f, 0.30f, 1};
constexpr float kGauge = 1.435f;
constexpr float kUnderground = 2;  // metres below the start: the track runs in the tunnel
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
    if (points.front().position.y - seg.transform().position().y > kUnderground) {
      props::block(w, "TunnelRoof", &seg, {0, 6.5f, 0}, {12, 0.5f, len}, kTunnel);
      props::block(w, "TunnelWallL", &seg, {-6, 3.2f, 0}, {0.5f, 6.6f, len}, kTunnel);
      props::block(w, "TunnelWallR", &seg, {6, 3.2f, 0}, {0.5f, 6.6f, len}, kTunnel);
    }
  }
  // The ground under the whole line.
  if (points.empty()) return;
  vm::Vec3 lo = points.front().position, hi = lo;
  for (const TrackPoint& p : points) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
  }
  const vm::Vec3 mid = (lo + hi) * 0.5f;
  props::block(w, "Ground", &root, {mid.x, points.front().position.y - 0.4f, mid.z},
               {hi.x - lo.x + 400, 0.2f, hi.z - lo.z + 400}, kGround);
}

}  // namespace scenes
