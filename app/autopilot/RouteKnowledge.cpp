#include "app/autopilot/RouteKnowledge.h"

#include <algorithm>
#include <cmath>

#include "scenes/lines/LineFile.h"

namespace app::autopilot {

namespace {

// The speed kept under a limit: 60 and 30 with 5 km/h in hand, the 15 of the work stretch
// with 4.
float targetUnder(int limit) {
  return static_cast<float>(limit) - (limit <= 15 ? 4.0f : 5.0f);
}

// Before a switch point the lever is taken this far ahead of the meeting, and let go only once
// the rig's whole box has left the volume (a volume armed again around the box would be met).
constexpr float kLeverBefore = 25;
constexpr float kLeverAfter = 2 * scenes::lines::kRigHalfLength + 2 + 8;

// The lowest target of the limits overlapping [from, to], at most `cap`.
float lowestTarget(const std::vector<SpeedStretch>& limits, float from, float to, float cap) {
  float t = cap;
  for (const SpeedStretch& z : limits)
    if (z.from <= to && z.to >= from) t = std::min(t, z.target);
  return t;
}

}  // namespace

float RouteKnowledge::meetAt(float chainage) {
  // Volumes are 2 m deep along the track; the rig's box reaches 10 m ahead of its centre.
  return chainage - 1 - scenes::lines::kRigHalfLength;
}

RouteKnowledge RouteKnowledge::of(const scenes::lines::Line& l) {
  RouteKnowledge k;
  k.line = l.id;
  for (const scenes::lines::Zone& z : l.zones) {
    k.limits.push_back({z.from < 0 ? -1e9f : meetAt(z.from), meetAt(z.to), targetUnder(z.limit)});
    if (z.from >= 0) k.signs.push_back({meetAt(z.from), z.limit});
  }
  for (const scenes::lines::Station& s : l.stations) {
    k.stations.push_back(
        {s.name, meetAt(s.volumeChainage), meetAt(s.checkChainage), meetAt(s.stopChainage)});
    k.signs.push_back({meetAt(s.limit5Chainage), 5});
  }
  std::sort(k.signs.begin(), k.signs.end(),
            [](const LimitSign& a, const LimitSign& b) { return a.at < b.at; });
  for (const scenes::lines::SwitchPoint& p : l.switches) {
    const float from = meetAt(p.chainage) - kLeverBefore, to = meetAt(p.chainage) + kLeverAfter;
    k.levers.push_back({from, to, lowestTarget(k.limits, from, to, kPointsSpeed), false});
  }
  for (const scenes::lines::WorkZone& w : l.work) {
    // The site is disarmed by the lever only once the work view has begun.
    const float from = meetAt(w.wipCam) + 2, to = meetAt(w.workSite) + kLeverAfter;
    k.levers.push_back({from, to, lowestTarget(k.limits, from, to, kPointsSpeed), true});
  }
  std::sort(k.levers.begin(), k.levers.end(),
            [](const LeverHold& a, const LeverHold& b) { return a.from < b.from; });
  // The lever windows are limits of their own: the throttle cannot move while it is held.
  for (const LeverHold& h : k.levers) k.limits.push_back({h.from, h.to, h.target});
  k.end = meetAt(l.end.chainage);
  return k;
}

RouteKnowledge RouteKnowledge::forLevel(int level) {
  return of(scenes::lines::loadBuiltinLine(level));
}

RouteKnowledge::Allowance RouteKnowledge::allowedAt(float s, size_t nextStop) const {
  Allowance a;
  auto ahead = [&](float from, float target) {
    const float v = s >= from ? target : target + kSlowing * (from - s);
    if (v < a.now) a = {v, target};
  };
  for (const SpeedStretch& z : limits)
    if (z.to >= s) ahead(z.from, z.target);
  if (nextStop < stations.size()) ahead(stations[nextStop].check - kCreepRun, kCreep);
  return a;
}

const LeverHold* RouteKnowledge::leverHoldAt(float s) const {
  for (const LeverHold& h : levers)
    if (s >= h.from && s <= h.to) return &h;
  return nullptr;
}

const LimitSign* RouteKnowledge::signNear(float s, int limit, float reach) const {
  const LimitSign* best = nullptr;
  for (const LimitSign& g : signs)
    if (g.limit == limit && std::abs(g.at - s) <= reach &&
        (!best || std::abs(g.at - s) < std::abs(best->at - s)))
      best = &g;
  return best;
}

}  // namespace app::autopilot
