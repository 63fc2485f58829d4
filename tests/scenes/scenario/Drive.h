#pragma once
// Driving a level like a careful player, through the HUD only: full throttle to pick up speed,
// easing off to the limit (the line's zones; 60 km/h elsewhere, or the full speed when against
// the clock), coasting down in
// time for every lower limit ahead, braking late for the 5 km/h station approach and letting the
// approach hold the pulled throttle at its 4 km/h creep, the lever held at one end across
// every switch point and the work site, and the work-zone hint tapped away.
#include <map>
#include <string>

#include "LevelRun.h"

namespace scenario {

struct DriveResult {
  bool stopped = false;       // the train stands at a station's stop marker
  int fastestInApproach = 0;  // highest readout (km/h) from the 5 km/h approach to the stop
};

// How the driver takes the open line and the lower limits ahead.
enum class DriveStyle {
  Careful,       // 60 km/h where no zone limits the speed; coasts down into every lower limit
  AgainstClock,  // full speed where the line allows it; brakes just in time for every limit
};

// From wherever the train stands (waiting for the throttle to take a press) to the stop marker
// of the next station, within `budgetSeconds` of frames.
DriveResult driveToNextStop(LevelRun& run, float budgetSeconds = 150,
                            DriveStyle style = DriveStyle::Careful);

// Waits until the named button takes a tap (within `budgetSeconds`), taps it and returns the
// game time of the frame the tap lands in; a negative time if it never became usable.
double tapWhenUsable(LevelRun& run, const std::string& button, float budgetSeconds = 30);

// On at 30 km/h from where the train stands into the next platform's check, which crashes it:
// the lever held across every switch point and work site on the way, the work-zone hint closed.
void runIntoTheNextPlatform(LevelRun& run);

// Works the next `stops` stations as a player does: drives to each stop, opens the doors when
// offered, waits 8 s and taps the door-close button once it is offered.
void workStops(LevelRun& run, int stops);

// Forces the child-and-toy draw of the named stations (1 to 8): while the train closes in on
// each one's volume, the game's generator is seeded so that its next draw from 1 to 8 is the
// one given. The station reset draws first when the volume is entered.
void forceChildDraws(LevelRun& run, std::map<std::string, int> draws);

// What the speedometer shows, km/h.
int readout(const LevelRun& run);

}  // namespace scenario
