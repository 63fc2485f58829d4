#pragma once
// DoorCloseTimer's shared statics (DoorCloseTimer derives from DoorCloseTimerFlags); components
// that only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct DoorCloseTimerFlagValues {
  float cdtimeLeft = 5;  // startTimer, creation; counted down each frame
};

struct DoorCloseTimerFlags {
  static inline DoorCloseTimerFlagValues doorCloseTimerFlags{};
  static inline float& cdtimeLeft = doorCloseTimerFlags.cdtimeLeft;  // seconds remaining

  static void resetDoorCloseTimerFlags() { doorCloseTimerFlags = {}; }
};

}  // namespace game
