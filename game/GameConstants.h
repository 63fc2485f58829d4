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

// Tag of the platform's boarding line, where the boarders stop.
inline constexpr const char* kBoardingTag = "isYellow";
// Names of the signal volumes (overground, underground) and of the derailment volume.
inline constexpr const char* kSignalTrigger = "SignalTrigger";
inline constexpr const char* kSignalTriggerUnder = "SignalTriggerUnder";
inline constexpr const char* kDerailVolume = "TrackEndDanger1";

// Holders of scene-wide components, found by name.
inline constexpr const char* kSoundsRoot = "Sounds";  // every sound source of a scene
inline constexpr const char* kScoreManager = "ScoreManager";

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

// Tags of the switch-point volumes and of the station models (overground, underground).
inline constexpr const char* kSwitchPointTag = "TrackChange";
inline constexpr const char* kStationTag = "StationPrefab";
inline constexpr const char* kUnderStationTag = "UGStationPrefab";
// The work site's volume, by name, and the tag that derails there (and at the second danger
// target); where the work sign goes back to for the next pass; the cut-scene train's triggers.
inline constexpr const char* kWorkSite = "workinprogress_Mesh";
inline constexpr const char* kWorkSiteTag = "WIPEnd";
inline constexpr const char* kWorkSignPose = "WIPSIGNTRACK_POS";
inline constexpr const char* kMoveRight = "MoveRight";
inline constexpr const char* kMoveLeft = "MoveLeft";

// Objects the route controller finds by name when it starts.
inline constexpr const char* kBoards[] = {"StationNameFront", "StationNameMiddle",
                                          "StationNameBack"};
inline constexpr const char* kUnderBoards[] = {"UStationNameFront", "UStationNameMiddle",
                                               "UStationNameBack"};
inline constexpr const char* kPlatformGroup = "StationPassegger";
inline constexpr const char* kPlatformHome = "StationPasseggerLocation";
inline constexpr const char* kBoardGroup = "InPass";
inline constexpr const char* kBoardHome = "InPassLocation";
inline constexpr const char* kAlightGroup = "OutPass";
inline constexpr const char* kAlightHome = "OutPassLocation";
inline constexpr const char* kUnderPlatformGroup = "UStationPassenger";
inline constexpr const char* kUnderPlatformHome = "UStationPassengerPos";
inline constexpr const char* kUnderBoardHome = "InPassUnderPos";
inline constexpr const char* kSeated = "SittingPassenger";
inline constexpr const char* kChildHome = "BabyOrignalPos";
inline constexpr const char* kChildDress = "BabyDress";
inline constexpr const char* kLooks = "Rand";  // holder of the random looks
inline constexpr const char* kCrashView = "XplodeCam";
inline constexpr const char* kUnderCrashView = "UXplodeCam";
inline constexpr const char* kTunnelExitView = "tCamPos4";
inline constexpr const char* kResumeViewUnder = "CamPos3";
inline constexpr const char* kFirePos = "firePos";
inline constexpr const char* kDanger = "TrackEndDanger";
inline constexpr const char* kDangerPoses[] = {"TrackEndDangerPos", "TrackEndDangerPos2",
                                               "TrackEndDangerPos3", "TrackEndDangerPos4"};
inline constexpr const char* kDangerL1 = "TrackEndDangerL1";
inline constexpr const char* kDangerL1Pos = "TrackEndDangerL1Pos";
inline constexpr const char* kAchievementScript = "AchievementScript";
inline constexpr const char* kVideoAds = "videoAdsObj";
inline constexpr const char* kAdService = "VexaAdvertisement";
inline constexpr const char* kErrorMsg = "errorMsg";  // the HUD's message line
// The canvas group of the pause button, whose clicks the licence burn turns off.
inline constexpr const char* kPauseGroup = "Pause";

// The switch lever springs back to its centre; held at either end it disarms the switch points.
inline constexpr float kLeverRest = 0.5f;

// The driver's seat in the cab, in the rig's space: the camera's own view.
inline constexpr vm::Vec3 kCabSeat{0, 2.6f, 9};

}  // namespace game::constants
