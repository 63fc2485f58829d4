#pragma once
// What the route controller writes on its panels and sends to analytics, each text once.
#include <string_view>

namespace game::route::texts {

inline constexpr std::string_view kMissedSwitch = "You Failed to change the Track!!!";
inline constexpr std::string_view kWorkSiteDerail = "Train Derailed, Max Speed Should be  15 KMPH";
inline constexpr std::string_view kGameOverRetry = "Game Over!!!, Retry";
inline constexpr std::string_view kLevelFailed = "Game Level Failed";
inline constexpr std::string_view kBlank = " ";

}  // namespace game::route::texts
