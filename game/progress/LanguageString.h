#pragma once
// The fixed words of the driving HUD, taken by its word labels when they start.
#include <string_view>

namespace game {

class LanguageString {
 public:
  LanguageString() = delete;

  static constexpr std::string_view speedString = "Speed";
  static constexpr std::string_view timeString = "Time";
  static constexpr std::string_view XPString = "XP";
  static constexpr std::string_view maxString = "Max";
  static constexpr std::string_view kmphString = "KMPH";
  static constexpr std::string_view stopString = "Brake";
  static constexpr std::string_view revString = "REV";
};

}  // namespace game
