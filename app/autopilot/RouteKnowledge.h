#pragma once
// What a driver knows of a line before setting off: where each limit holds, where each
// station's platform check and stop mark lie, where the lever must be held. Everything is in
// rig chainage, the point along the line where the train's centre stands when its box meets
// the volume, so that the driver's own reckoning of its position compares directly.
#include <string>
#include <vector>

#include "scenes/lines/Line.h"

namespace app::autopilot {

// A stretch where the train must not be faster than `target` (km/h, the margin included).
struct SpeedStretch {
  float from = 0;
  float to = 0;
  float target = 0;
};

struct StationStop {
  std::string name;  // as the HUD shows it
  float volume = 0;  // the station's volume: its name goes up on the HUD
  float check = 0;   // the platform check: at most 5 km/h here
  float stop = 0;    // the stop mark: the train stands here
};

// A stretch through which the lever is held at an end; `hint` marks the work stretch, where
// the work-zone hint comes up first.
struct LeverHold {
  float from = 0;
  float to = 0;
  float target = 0;  // km/h the throttle is set to before the lever is taken
  bool workZone = false;
};

// A limit sign the train passes: the sign shows `limit` from the moment its box meets it.
struct LimitSign {
  float at = 0;
  int limit = 0;
};

class RouteKnowledge {
 public:
  static constexpr float kCruise = 70;       // km/h on open line (the readout turns red at 80)
  static constexpr float kCreep = 4;         // km/h over the platform check
  static constexpr float kSlowing = 2;       // km/h of planned slowing per metre ahead
  static constexpr float kCreepRun = 8;      // metres crept before the check
  static constexpr float kPointsSpeed = 45;  // km/h through switch points

  static RouteKnowledge of(const scenes::lines::Line& line);
  static RouteKnowledge forLevel(int level);  // the built-in line

  // Where the centre of the 20 m rig stands when its box meets a volume centred at `chainage`.
  static float meetAt(float chainage);

  struct Allowance {
    float now = kCruise;   // the highest speed the route allows here, km/h
    float goal = kCruise;  // the speed that limit asks for once it is reached
  };
  // What the route allows at `s` with the next stop at `nextStop` (an index of `stations`;
  // past the end: no stop ahead), counting the slowing for what lies ahead.
  Allowance allowedAt(float s, size_t nextStop) const;
  // The lever hold `s` lies in, or null.
  const LeverHold* leverHoldAt(float s) const;
  // The sign showing `limit` nearest to `s` within `reach` metres, or null.
  const LimitSign* signNear(float s, int limit, float reach) const;

  std::string line;  // "L1" ...
  std::vector<SpeedStretch> limits;
  std::vector<StationStop> stations;
  std::vector<LeverHold> levers;
  std::vector<LimitSign> signs;  // by chainage
  float end = 0;                 // the level-end volume
};

}  // namespace app::autopilot
