#pragma once
// Names, tags and values that the components compare against and that the line files, their
// checker and the scene builders must give them. Each is written here once.
#include "engine/math/Math.h"
#include "game/audio/TriggerKey.h"

namespace game::constants {

inline constexpr int kLevelCount = 4;  // L1 to L4

// The rig that carries the route controller, the interpolator and the announcements.
inline constexpr const char* kTrainRig = "TrainCamera";

// The station stop: name and tag of the markers, and of the arrival checks before them.
inline constexpr const char* kStopMarker = "EndPointSVR";
inline constexpr const char* kStopMarkerUnder = "EndPointSVRUnder";
inline constexpr const char* kArrivalCheck = "Exploded";
inline constexpr const char* kArrivalCheckUnder = "ExplodedUnder";

// Tags of the volumes where the underground section begins and ends.
inline constexpr const char* kTunnelEntry = "UnderStart";
inline constexpr const char* kTunnelExit = "UnderEnd";

// The volume that ends each level, by level.
inline constexpr TriggerKey kLevelEnds[kLevelCount] = {
    {TriggerKey::By::Tag, "Level1End"},
    {TriggerKey::By::Name, "EEEEEEEEEE (3) Level2End"},
    {TriggerKey::By::Name, "BBBBBBBBBBBBBBBBBBBBBBB (8) Level3 Completed"},
    {TriggerKey::By::Name, "EEEEEEEEEEE (5) L4 Completed"},
};

// The switch lever springs back to its centre; held at either end it disarms the switch points.
inline constexpr float kLeverRest = 0.5f;

// The driver's seat in the cab, in the rig's space: the camera's own view.
inline constexpr vm::Vec3 kCabSeat{0, 2.6f, 9};

}  // namespace game::constants
