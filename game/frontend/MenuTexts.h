#pragma once
// The fixed texts of the main menu and the selection scene, each written once.
#include <string_view>

namespace game::menu_texts {

inline constexpr std::string_view kGreetingBefore = "Hey! ";
inline constexpr std::string_view kGreetingAfter = ", Lets Get Started!!";
inline constexpr std::string_view kSetName = "Set Driver Name to get Started!!";
inline constexpr std::string_view kNoName = "N/A";
inline constexpr std::string_view kChangeName = "Change Name";
inline constexpr std::string_view kEnterName = "Enter Name";
inline constexpr std::string_view kHintLater = "You can change Name anytime.";
inline constexpr std::string_view kHintFirst = "You can change Name anytime from Settings.";
inline constexpr std::string_view kNewName = "New Name:";
inline constexpr std::string_view kYourName = "Your Name:";

// The selection scene's mode captions.
inline constexpr std::string_view kTimerMode = "Timer Mode";
inline constexpr std::string_view kFreeMode = "Free Mode";

}  // namespace game::menu_texts
