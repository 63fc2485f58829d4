#pragma once
// Object names and tags that components, scripts, tests and the autopilot look for. Each
// name is written here once.

#include "game/GameConstants.h"

namespace scenes::names {

// The train rig and its cameras.
inline constexpr const char* kTrainCamera = game::constants::kTrainRig;
inline constexpr const char* kDriverCamera = "DriverCamera";
inline constexpr const char* kCameraViews = "CameraViews";
inline constexpr const char* kCameraFront = "CamFront";
inline constexpr const char* kMainCameraTag = "MainCamera";
inline constexpr const char* kTrackRoot = "Track";
inline constexpr const char* kSoundsRoot =
    game::constants::kSoundsRoot;  // every sound source of a scene

// HUD controls.
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kThrottle = "Throttle";
inline constexpr const char* kStopButton = "StopButton";
inline constexpr const char* kSwitchLever = "SwitchLever";
inline constexpr const char* kHornButton = "HornButton";
inline constexpr const char* kCameraButton = "CameraButton";
inline constexpr const char* kSpeedometer = "Speedometer";
inline constexpr const char* kGauge = "ThrottleGauge";
inline constexpr const char* kGaugeBars[] = {"20", "40", "60", "80", "99"};

}  // namespace scenes::names
