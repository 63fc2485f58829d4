#pragma once
// The track volumes the route controller compares by name or tag: the switch points with the
// danger-target resets that follow them, the work zone and the cut-scene, and the signals.
// Walked in order by the trigger handler; one row per volume.
#include <cstdint>
#include <string_view>

#include "game/audio/TriggerKey.h"
#include "game/route/MainGamePlay.h"

namespace game::route {

using TargetPose = vm::GameObject* MainGamePlay::*;

// A switch-point volume (the missed switch sends the train to a danger target) or a reset
// that puts the danger target on one of its poses for the next switch point.
struct TrackRow {
  std::string_view name;
  bool isReset;
  bool toSecondTarget;  // switch points only: the slide goes to TrackEndDangerL1
  TargetPose pose;      // resets only
  float yAngle;         // resets only: the target's heading, degrees
};

using M = MainGamePlay;
constexpr bool kReset = true;
constexpr bool kPoint = false;

// Each reset right after the switch point before it.
// clang-format off
inline constexpr TrackRow kTrackRows[] = {
    {"AAAAAA (2) trackChange", kPoint, true, nullptr, 0},
    {"BBBBB (0) TrackChange", kPoint, false, nullptr, 0},
    {"BBBBB (8) TrackEndDangerReset2", kReset, false, &M::TrackEndDangerPos, -57.09613f},
    {"BBBBBBB (2) TrackChange2", kPoint, false, nullptr, 0},
    {"BBBBBBBB (0) TrackEndDangerReset3", kReset, false, &M::TrackEndDangerPos2, -103.8917f},
    {"BBBBBBBBBB (3) TrackChange3", kPoint, false, nullptr, 0},
    {"BBBBBBBBBB (6) TrackEndDangerReset4", kReset, false, &M::TrackEndDangerPos3, -159.7796f},
    {"BBBBBBBBBBBB (9) TrackChange4", kPoint, false, nullptr, 0},
    {"BBBBBBBBBBBBB (2) TrackEndDangerReset5", kReset, false, &M::TrackEndDangerPos4, 180},
    {"BBBBBBBBBBBBBBB (3) TrackChange5", kPoint, false, nullptr, 0},
    {"DDDDDDDDDDD (4) TrackChange1", kPoint, false, nullptr, 0},
    {"DDDDDDDDDDD (9) TrackChangeReset1", kReset, false, &M::TrackEndDangerPos, 263.3551f},
    {"DDDDDDDDDDDDDDD (6) TrackChange2", kPoint, false, nullptr, 0},
    {"DDDDDDDDDDDDDDDD (1) TrackChangeReset2", kReset, false, &M::TrackEndDangerPos2, 14.38972f},
    {"DDDDDDDDDDDDDDDDDDD (3) TrackChange3", kPoint, false, nullptr, 0},
    {"DDDDDDDDDDDDDDDDDDD (7) TrackChangeReset3", kReset, false, &M::TrackEndDangerPos3, 66.57828f},
    {"DDDDDDDDDDDDDDDDDDDD (6) TrackChange4", kPoint, false, nullptr, 0},
    {"DDDDDDDDDDDDDDDDDDDDD (2) TrackChangeReset4", kReset, false, &M::TrackEndDangerPos4, 356.6855f},
    {"DDDDDDDDDDDDDDDDDDDDDD (9) TrackChange5", kPoint, false, nullptr, 0},
    {"BBBBBBBBBBBBBB (2) changetrackL3", kPoint, false, nullptr, 0},
    {"BBBBBBBBBBBBBB (5) TrackChangeReset1L3", kReset, false, &M::TrackEndDangerPos, 54.0383f},
    {"BBBBBBBBBBBBBBBB (0) changetrack2L3", kPoint, false, nullptr, 0},
    {"BBBBBBBBBBBBBBBB (2) TrackChangeReset2L3", kReset, false, &M::TrackEndDangerPos2, 352.9619f},
    {"BBBBBBBBBBBBBBBBBBBB (0) trackchange3L3", kPoint, false, nullptr, 0},
    {"BBBBBBBBBBBBBBBBBBBB (2) TrackChangeReset3L3", kReset, false, &M::TrackEndDangerPos3, 379.2016f},
    {"DDDDDDDDDDDDDDD (2) TrackChange1L4", kPoint, false, nullptr, 0},
    {"DDDDDDDDDDDDDDD (5) ResetTC1", kReset, false, &M::TrackEndDangerPos, 121.3831f},
    {"DDDDDDDDDDDDDDDD (7) TrackChange2L4", kPoint, false, nullptr, 0},
    {"DDDDDDDDDDDDDDDDD (0) ResetTC2", kReset, false, &M::TrackEndDangerPos2, 185.8691f},
    {"EEE (5) TrackChange3L4", kPoint, false, nullptr, 0},
    {"EEE (8) ResetTC3", kReset, false, &M::TrackEndDangerPos3, -112.594f},
    {"EEEEE (2) TrackChange4L4", kPoint, false, nullptr, 0},
    {"EEEEE (4) ResetTC4", kReset, false, &M::TrackEndDangerPos4, 170.2933f},
    {"EEEEEEEEE (3) TrackChange5L4", kPoint, false, nullptr, 0},
};
// clang-format on

inline constexpr std::string_view kSwitchPromptL4 = "CC (7) STL4";

enum class WorkVolume : std::uint8_t { View, Reset, CutSceneRight, CutSceneLeft };

struct WorkRow {
  TriggerKey volume;
  WorkVolume kind;
  bool rearms;  // resets only: the work site is armed again for the next pass
};

// clang-format off
inline constexpr WorkRow kWorkRows[] = {
    {{TriggerKey::By::Tag, "WIPCam"}, WorkVolume::View, false},
    {{TriggerKey::By::Name, "AAAAAA (9) Limit15End"}, WorkVolume::Reset, true},
    {{TriggerKey::By::Name, "CCCCCCCCCC (5) Limit60E"}, WorkVolume::Reset, true},
    {{TriggerKey::By::Name, "CCC (6) L4"}, WorkVolume::Reset, true},
    {{TriggerKey::By::Name, "AAAAAAAAAA (9) ResetWIP"}, WorkVolume::Reset, false},
    {{TriggerKey::By::Name, "CCCCCCCCCCCCCC (6)"}, WorkVolume::Reset, false},
    {{TriggerKey::By::Name, "AAAAAAA (9) L3"}, WorkVolume::Reset, false},
    {{TriggerKey::By::Name, "CCCCCCCCCC (7) 60end L4"}, WorkVolume::Reset, false},
    {{TriggerKey::By::Tag, "AnimTrigger"}, WorkVolume::CutSceneRight, false},
    {{TriggerKey::By::Tag, "AnimTriggerR"}, WorkVolume::CutSceneLeft, false},
};
// clang-format on

}  // namespace game::route
