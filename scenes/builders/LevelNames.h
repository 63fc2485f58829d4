#pragma once
// Objects of a level scene beside the track, on the rig and at the scene root that the route
// controller, the speed-limit component and the other driving components find or are given.
#include "game/GameConstants.h"

namespace scenes::level {

// Scene names by build index 2 to 5.
inline constexpr const char* kSceneNames[] = {"L1", "L2", "L3", "L4"};
inline constexpr int kFirstLevelIndex = 2;
inline constexpr int kSelectIndex = 1;

// Roots that hold the line's pieces.
inline constexpr const char* kVolumes = "TrackVolumes";
inline constexpr const char* kPlaceholders = "StationPlaceholders";
inline constexpr const char* kTrackside = "Trackside";

// Objects a station volume hides, "PA0" ... "PA13".
inline constexpr int kHiddenObjects = 14;
inline constexpr const char* kHiddenPrefix = "PA";

// Danger targets of the switch points.
inline constexpr const char* kDanger = game::constants::kDanger;
inline constexpr const auto& kDangerPoses = game::constants::kDangerPoses;
inline constexpr const char* kDangerL1 = game::constants::kDangerL1;
inline constexpr const char* kDangerL1Pos = game::constants::kDangerL1Pos;
inline constexpr const char* kDerailVolume =
    game::constants::kDerailVolume;  // in front of the target
inline constexpr const char* kDerailVolumeL1 = "TrackEndDangerL1End";
inline constexpr const char* kWorkEndTag = "WIPEnd";

// Where the crash fire would burn; looked up, not used further.
inline constexpr const char* kFirePos = game::constants::kFirePos;
// The Green line up's underground model, which the route controller is given directly.
inline constexpr const char* kGreenUpUnderground = "undergroundStation";
inline constexpr const char* kDoorSound = "DOS";  // the sound source played at the door-open press

// Trackside signal lamps, overground and underground.
inline constexpr const char* kSignalTrigger = game::constants::kSignalTrigger;
inline constexpr const char* kRedSignal = "redSig";
inline constexpr const char* kGreenSignal = "greenSig";
inline constexpr const char* kRedSignalUnder = "redSigU";
inline constexpr const char* kGreenSignalUnder = "greenSigU";

// The work zone.
inline constexpr const char* kWorkSite = game::constants::kWorkSite;
inline constexpr const char* kWorkSign = "WIP";
inline constexpr const char* kWorkSignPose = "WIPSIGNTRACK_POS";
inline constexpr const char* kWorkView = "WIPcamPos";

// Camera poses on the rig (the line data may place them; these are the defaults).
inline constexpr const char* kDriverView = "orignalCamPos";
inline constexpr const char* kShowDriverView = "camOrignalPos";
inline constexpr const char* kDepartureView = "camposNew";
inline constexpr const char* kDepartureViewUnder = "camposNew1";
inline constexpr const char* kTunnelExitView = game::constants::kTunnelExitView;
inline constexpr const char* kResumeViewUnder = game::constants::kResumeViewUnder;
inline constexpr const char* kShowShots[] = {"camAnim1", "camAnim2", "camAnim3"};

// Holders of scene-wide components found by name.
inline constexpr const char* kScoreManager = game::constants::kScoreManager;
inline constexpr const char* kStaticReset = "StaticReset";

}  // namespace scenes::level
