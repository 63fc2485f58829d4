// Every Timer Mode leg is drivable: the fastest lawful run through the game's own throttle
// model (the real interpolator and motion state) finishes with 10 % to 40 % of the allowance
// left, station dwell included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/track/TrackFixture.h"
#include "scenes/builders/TrackMarkers.h"
#include "scenes/lines/LineFile.h"

namespace {

using scenes::lines::kRigHalfLength;
using scenes::lines::Line;

constexpr float kFrame = trackfixture::TrackRig::kFrame;
constexpr float kOpening = 17.5f;     // the throttle comes alive this long after the start
constexpr float kDoorButtons = 5.0f;  // after the stop
constexpr float kDoors = 4.0f;        // after the open press
constexpr float kBoardingRate = 0.15f;

// Where the rig stands when its volume meets a plain (2 m) volume centred at chainage c.
float entry(float c) {
  return c - 1.0f - kRigHalfLength;
}

struct Cap {
  float from, to, cap;  // rig positions, speed fraction
};

struct Leg {
  std::string what;
  float from = 0, to = 0;  // rig positions
  float allowance = 0;
  bool first = false, toStation = true;
  std::vector<Cap> caps;
  float stationVolume = 0;  // where the creep toward the stop begins to apply
};

// Seconds from the close press back to the boarding group meeting its trigger.
float boardingSeconds(const Line& line) {
  float d = line.boardingDistance, t = 0;
  while (d > line.boardingTrigger) {
    d -= d * std::min(1.0f, kBoardingRate * kFrame);
    t += kFrame;
  }
  return t;
}

std::vector<Leg> legsOf(const Line& line) {
  std::vector<Cap> caps;
  for (const auto& z : line.zones)
    caps.push_back({z.from < 0 ? -1e9f : entry(z.from), entry(z.to), z.limit / 100.0f});
  for (const auto& s : line.stations)
    caps.push_back({entry(s.limit5Chainage), entry(s.stopChainage) + 1, 0.05f});
  std::vector<Leg> legs;
  float from = 0;
  for (size_t k = 0; k <= line.stations.size(); ++k) {
    Leg leg;
    leg.from = from;
    if (k < line.stations.size()) {
      const auto& s = line.stations[k];
      leg.to = entry(s.stopChainage);
      leg.stationVolume = entry(s.volumeChainage);
      leg.what = (k == 0 ? std::string("start") : line.stations[k - 1].name) + " - " + s.name;
      leg.allowance = k == 0 ? line.firstLeg : line.stations[k - 1].allowance;
    } else {
      leg.to = entry(line.end.chainage);
      leg.toStation = false;
      leg.what = line.stations.back().name + " - level end";
      leg.allowance = line.stations.back().allowance;
    }
    leg.first = k == 0;
    for (const Cap& c : caps)
      if (c.to > leg.from && c.from < leg.to) leg.caps.push_back(c);
    legs.push_back(leg);
    from = leg.to;
  }
  return legs;
}

// Drives one leg from rest with the real interpolator: full throttle up to each limit, hold
// it exactly, brake just in time for the next lower one.
struct LegRun {
  float seconds = 0;   // to the stop marker (or the level end)
  bool lawful = true;  // the readout never went above the limit in force
};

LegRun drive(const Leg& leg) {
  trackfixture::TrackRig rig;  // a fresh rig: at rest, statics cleared
  rig.step();                  // the controller starts the run
  const float origin = rig.interp->mCurrentTime;
  LegRun run;
  bool braking = false;
  while (true) {
    const float x = leg.from + (rig.interp->mCurrentTime - origin) * scenes::kMetresPerPathSecond;
    if (x >= leg.to) break;
    if (x >= leg.stationVolume) game::MainGamePlay::stpTrain2 = true;
    const float v = game::GameManagerAD::tLerp;
    float cap = 1, limit = 1;
    for (const Cap& c : leg.caps) {
      if (x >= c.from && x < c.to) cap = std::min(cap, c.cap);
      if (c.from > x)
        limit = std::min(
            limit, c.cap + 0.9f * (c.from - x) / scenes::kMetresPerPathSecond * 0.9f - 0.004f);
    }
    limit = std::min(limit, cap);
    if (std::lround(v * 100) > std::lround(cap * 100)) run.lawful = false;
    if (v > limit + 1e-6f && v > 0) {
      if (!braking) rig.manager->BtnDown();
      braking = true;
    } else {
      if (braking) rig.manager->BtnUp();
      braking = false;
      // Coming off the brake (the throttle read last frame is below the speed) the first
      // frame blends at the coasting rate.
      const float rate =
          rig.interp->lastSliderValue <= game::SplineInterpolator::newSliderValue ? 0.05f : 0.5f;
      rig.throttle->setValue(v + (1 - v) * rate * kFrame <= limit ? 1.0f : std::max(0.0f, limit));
    }
    rig.step();
    run.seconds += kFrame;
    if (run.seconds > 1000) break;
  }
  return run;
}

TEST(LegMargins, EveryTimedLegLeavesTenToFortyPercentAndTheRunOutFits) {
  std::printf("%-4s %-45s %9s %8s %7s\n", "line", "leg", "allowance", "needs", "margin");
  bool ok = true;
  for (int level = 1; level <= 4; ++level) {
    const Line line = scenes::lines::loadBuiltinLine(level);
    const float dwell = kDoorButtons + kDoors + boardingSeconds(line) + 3 * kFrame;
    for (const Leg& leg : legsOf(line)) {
      const LegRun run = drive(leg);
      const float needs = run.seconds + (leg.toStation ? dwell : 0) + (leg.first ? kOpening : 0);
      const float margin = 1 - needs / leg.allowance;
      std::printf("%-4s %-45s %9.0f %8.1f %6.1f%%\n", line.id.c_str(), leg.what.c_str(),
                  leg.allowance, needs, margin * 100);
      EXPECT_TRUE(run.lawful) << line.id << " " << leg.what;
      // The line ends just past its last platform: that run-out only has to fit.
      const bool fits = leg.toStation ? margin >= 0.10f && margin <= 0.40f : margin >= 0.10f;
      if (!fits) {
        ok = false;
        ADD_FAILURE() << line.id << " " << leg.what << ": margin " << margin * 100 << " %";
      }
    }
  }
  EXPECT_TRUE(ok);
}

}  // namespace
