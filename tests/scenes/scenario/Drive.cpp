#include "Drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/headless/RunRecords.h"
#include "engine/math/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/route/MainGamePlay.h"
#include "game/track/GameManagerAD.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"

namespace scenario {

namespace {

using scenes::lines::kRigHalfLength;

constexpr float kMetresPerPathSecond = 27.78f;  // at full speed
constexpr float kCarefulSpeed = 0.6f;           // 60 km/h outside the zones
constexpr float kCoastRate = 0.5f;              // per second, the speed falling to the throttle
constexpr float kCreep = 0.04f;                 // the station approach holds a pulled throttle here
constexpr float kMargin = 8;                    // metres of slack in every coast
constexpr float kBrakeRate = 0.9f;              // per second, the speed falling while braking
constexpr float kBrakeTo = 0.045f;              // let go of the brake here, short of the station

// Where the rig stands when its box meets a 2 m volume centred at chainage c.
float entry(float c) {
  return c - 1 - kRigHalfLength;
}

// Where the rig stands once its box has left that volume: a volume armed again while the
// train still overlaps it is entered there and then.
float exit(float c) {
  return c + 1 + kRigHalfLength;
}

struct Cap {
  float from, to;  // rig chainages
  float speed;     // highest speed fraction allowed
  bool station;    // the 5 km/h approach: coasted into with the throttle at 0
};

// The line's limits from `from` on; the station the train stands at is behind it.
std::vector<Cap> capsOf(const scenes::lines::Line& line, float from) {
  std::vector<Cap> caps;
  for (const auto& z : line.zones)
    caps.push_back({z.from < 0 ? -1e9f : entry(z.from), entry(z.to),
                    static_cast<float>(z.limit) / 100.0f, false});
  for (const auto& s : line.stations)
    if (entry(s.stopChainage) > from + 1)
      caps.push_back({entry(s.limit5Chainage), entry(s.stopChainage) + 1, 0.05f, true});
  return caps;
}

// Metres covered while the speed falls from v toward the throttle value g until it reads at
// most `reads` (a fraction).
float coastDistance(float v, float g, float reads) {
  if (v <= reads) return 0;
  const float t = std::log((v - g) / (reads - g)) / kCoastRate;
  const float pathSeconds = g * t + (v - g) * (1 - std::exp(-kCoastRate * t)) / kCoastRate;
  return pathSeconds * kMetresPerPathSecond;
}

// Metres covered while braking from v down to kBrakeTo (reckoned at full speed: braking early).
float brakeDistance(float v) {
  return v <= kBrakeTo ? 0 : (v - kBrakeTo) / kBrakeRate * kMetresPerPathSecond;
}

// Metres covered while braking from v down to `to`, at the mean of the two speeds.
float zoneBrakeDistance(float v, float to) {
  return v <= to ? 0 : (v - to) / kBrakeRate * (v + to) / 2 * kMetresPerPathSecond;
}

struct LeverWindow {
  float from, to;
};

std::vector<LeverWindow> leverWindowsOf(const scenes::lines::Line& line) {
  std::vector<LeverWindow> w;
  for (const auto& s : line.switches) w.push_back({entry(s.chainage) - 25, exit(s.chainage) + 2});
  // The work site's box is 6 m long.
  for (const auto& z : line.work) w.push_back({entry(z.workSite) - 27, exit(z.workSite) + 4});
  return w;
}

vm::Slider* throttle(const LevelRun& run) {
  vm::GameObject* t = run.find(scenes::names::kThrottle);
  return t ? t->getComponent<vm::Slider>() : nullptr;
}

}  // namespace

int readout(const LevelRun& run) {
  vm::GameObject* s = run.find(scenes::names::kSpeedometer);
  if (!s) return 0;
  try {
    return std::stoi(s->getComponent<vm::Text>()->text);
  } catch (...) {
    return 0;
  }
}

DriveResult driveToNextStop(LevelRun& run, float budgetSeconds, DriveStyle style) {
  const bool againstClock = style == DriveStyle::AgainstClock;
  const float openLine = againstClock ? 1.0f : kCarefulSpeed;
  float releaseAt = kBrakeTo;  // the brake is held down to this speed
  DriveResult result;
  const std::vector<Cap> caps = capsOf(run.line, run.chainage());
  const std::vector<LeverWindow> windows = leverWindowsOf(run.line);
  const int frames = static_cast<int>(std::lround(budgetSeconds / run.frame()));
  bool moving = false;  // has left the stop it stood at
  for (int f = 0; f < frames; ++f) {
    if (moving && game::GameManagerAD::isTrainStopped) {
      run.release();
      run.releaseLever();
      result.stopped = true;
      return result;
    }
    if (!run.usable(scenes::names::kThrottle) && !run.leverHeld()) {
      // Before the green signal, or standing at a stop: a player waits.
      if (run.usable(scenes::hud::kWorkZoneHint)) {
        run.tap(scenes::hud::kWorkZoneHint);
        continue;
      }
      run.step();
      continue;
    }
    const float x = run.chainage();
    const float v = game::GameManagerAD::tLerp;
    if (v > 0.01f) moving = true;
    for (const Cap& c : caps)
      if (c.station && x >= c.from && x <= c.to)
        result.fastestInApproach = std::max(result.fastestInApproach, readout(run));

    // The throttle the road asks for now.
    float here = openLine;
    for (const Cap& c : caps)
      if (x >= c.from && x <= c.to) here = std::min(here, c.speed);
    float want = v < here - 0.03f ? 1.0f : here - 0.005f;
    bool inApproach = false, brakeNow = false, brakeZone = false;
    float zoneRelease = 0;
    for (const Cap& c : caps) {
      if (c.station && x >= c.from && x <= c.to) inApproach = true;
      if (c.from <= x || c.speed >= here) continue;
      // A station is braked for, late; a lower limit is coasted into, eased off from as far
      // as a train at the limit here would need, so that it never picks up speed again first.
      if (c.station) {
        if (c.from - x > brakeDistance(std::max(v, here)) + kMargin) continue;
        want = 0;
        brakeNow = brakeNow || c.from - x <= brakeDistance(v) + kMargin;
        continue;
      }
      const float g = c.speed - 0.01f;
      if (againstClock) {
        // Full on until the brake would just bring it down to the limit at the zone's start.
        if (c.from - x <= zoneBrakeDistance(v, g) + kMargin && v > c.speed) {
          brakeZone = true;
          zoneRelease = std::max(zoneRelease, g);
        }
        continue;
      }
      if (c.from - x <= coastDistance(std::max(v, here), g, c.speed + 0.004f) + kMargin)
        want = std::min(want, g);
    }
    if (inApproach) want = 0;

    // Held until the train is down to a creep; letting go leaves the throttle at 0, which the
    // approach holds at 4 km/h.
    if (run.pressing()) {
      if (v <= releaseAt) {
        run.release();
      } else {
        run.step();
      }
      continue;
    }
    if (brakeNow && v > kBrakeTo + 0.002f && !run.leverHeld()) {
      releaseAt = kBrakeTo;
      run.press(scenes::names::kStopButton);
      continue;
    }
    if (brakeZone && !run.leverHeld()) {
      releaseAt = zoneRelease;
      run.press(scenes::names::kStopButton);
      continue;
    }

    const bool inWindow = std::any_of(windows.begin(), windows.end(), [&](const LeverWindow& w) {
      return x >= w.from && x <= w.to;
    });
    if (run.leverHeld() && !inWindow) {
      run.releaseLever();
      continue;
    }
    if (run.leverHeld()) {
      run.step();
      continue;
    }
    if (run.usable(scenes::hud::kWorkZoneHint)) {
      run.tap(scenes::hud::kWorkZoneHint);
      continue;
    }
    // The work stretch lowers the throttle's top; the approach holds a pulled one at the creep.
    const vm::Slider& t = *throttle(run);
    want = std::min(want, t.maxValue);
    const bool held = want == 0 && t.value() <= kCreep + 1e-4f;
    if (std::abs(t.value() - want) > 0.004f && !held) {
      run.dragThrottle(want);
      continue;
    }
    if (inWindow) {
      run.holdLever(1.0f);
      continue;
    }
    run.step();
  }
  run.release();
  run.releaseLever();
  return result;
}

void forceChildDraws(LevelRun& run, std::map<std::string, int> draws) {
  run.watchers.push_back([&run, draws = std::move(draws)] {
    const float x = run.chainage();
    for (const auto& s : run.line.stations) {
      auto it = draws.find(s.name);
      if (it == draws.end() || app::stationAhead(run.engine.events()) == s.name) continue;
      // From a few frames before the volume until the frame that enters it.
      if (x < entry(s.volumeChainage) - 3 || x > entry(s.volumeChainage) + 2) continue;
      for (std::uint64_t seed = 1;; ++seed) {
        vm::Random::seed(seed);
        if (vm::Random::range(1, 9) == it->second) {
          vm::Random::seed(seed);
          break;
        }
      }
    }
  });
}

double tapWhenUsable(LevelRun& run, const std::string& button, float budgetSeconds) {
  if (!run.runUntil([&] { return run.usable(button); }, budgetSeconds)) return -1;
  run.tap(button);
  return run.gameTime();
}

void runIntoTheNextPlatform(LevelRun& run) {
  constexpr float kCrashThrottle = 0.3f;  // 30 km/h into the platform's check
  ASSERT_TRUE(run.runUntil([&] { return run.usable(scenes::names::kThrottle); }, 30));
  run.dragThrottle(kCrashThrottle);
  const std::vector<LeverWindow> windows = leverWindowsOf(run.line);
  const bool crashed = run.runUntil(
      [&] {
        const float x = run.chainage();
        const bool inWindow =
            std::any_of(windows.begin(), windows.end(),
                        [&](const LeverWindow& w) { return x >= w.from && x <= w.to; });
        if (!run.leverHeld() && run.usable(scenes::hud::kWorkZoneHint))
          run.tap(scenes::hud::kWorkZoneHint);
        else if (inWindow && !run.leverHeld())
          run.holdLever(1);
        else if (!inWindow && run.leverHeld())
          run.releaseLever();
        return game::MainGamePlay::Explode;
      },
      120);
  run.releaseLever();
  ASSERT_TRUE(crashed) << "never crashed; at " << run.chainage();
}

void workStops(LevelRun& run, int stops) {
  for (int k = 0; k < stops; ++k) {
    ASSERT_TRUE(driveToNextStop(run).stopped) << "stop " << k << " at " << run.chainage();
    ASSERT_GT(tapWhenUsable(run, "DoorOpenButton"), 0);
    run.run(8);
    ASSERT_GT(tapWhenUsable(run, "DoorCloseButton"), 0);
  }
}

}  // namespace scenario
