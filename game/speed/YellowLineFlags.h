#pragma once
// TriggerCol's shared statics (TriggerCol derives from YellowLineFlags); components that only read
// or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct YellowLineFlagValues {
  bool isYellowCol = false;  // TriggerCol; its creation, reset
};

struct YellowLineFlags {
  static inline YellowLineFlagValues yellowLineFlags{};
  // the boarding group reached the yellow line
  static inline bool& isYellowCol = yellowLineFlags.isYellowCol;

  static void resetYellowLineFlags() { yellowLineFlags = {}; }
};

}  // namespace game
