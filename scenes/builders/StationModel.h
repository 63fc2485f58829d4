#pragma once
// The station models: the overground one (tagged "StationPrefab"), moved from station to
// station, and the line's underground one (tagged "UGStationPrefab"). Each carries its
// platform, name boards, stop marker with the arrival check before it, passenger groups with
// their homes and targets, the boarding-complete volume, and the station-view and crash
// camera poses. The overground model also carries the child-and-toy incident.
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace scenes {

// Where the model's own pieces lie, in model space: the stop marker, the arrival check, and
// the direction trains arrive in. The line data fixes them; every station of a kind shares
// them, since one model serves all.
struct StationLayout {
  vm::Vec3 stop{0, 0, 0};
  vm::Vec3 check{0, 0, -6};
  vm::Vec3 travel{0, 0, 1};      // unit, horizontal
  vm::Vec3 volumeSize{8, 6, 2};  // across, up, along
  float side = 1;                // the platform: +1 right of the direction of travel, -1 left
  // The station view and the crash view, in model space; defaults where not given.
  struct View {
    vm::Vec3 position{0, 0, 0};
    vm::Quat rotation{1, 0, 0, 0};
  };
  std::optional<View> stationView, crashView;
};

// The train stands with its box's front at the marker: the rig is 10 m short of it, and its
// three doorways lie 6 m apart around the rig. The platform is centred on the train.
inline constexpr float kTrainCentre = -11;  // along the track from the stop marker
inline constexpr float kPlatformLength = 110;
// The underground hall: the platform with a bay at either end, where the tunnel opens.
inline constexpr float kUnderHallLength = kPlatformLength + 10;

// Across the platform from the stop marker: the yellow line whose volume (half a metre thick)
// ends boarding, and where the boarding group (a metre deep) halts against it.
inline constexpr float kYellowLine = 2;
inline constexpr float kBoardersHalt = kYellowLine + 0.25f + 0.5f;

struct WorldPose {
  vm::Vec3 position{0, 0, 0};
  float yaw = 0;  // degrees
};

vm::GameObject& buildStationModel(vm::World& world, const StationLayout& layout,
                                  const WorldPose& at);
vm::GameObject& buildUndergroundModel(vm::World& world, const char* name,
                                      const StationLayout& layout, const WorldPose& at);

// Along and across the track from the stop marker, in model space (across: toward the
// platform).
struct StationFrame {
  vm::Vec3 stop, travel, right;
  vm::Vec3 at(float along, float across, float up = 0) const {
    return stop + travel * along + right * across + vm::Vec3{0, up, 0};
  }
  float yaw() const;  // degrees: the heading of `travel`
};
StationFrame frameOf(const StationLayout& layout);

}  // namespace scenes
