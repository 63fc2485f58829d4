#pragma once
// DoorOpen's shared statics (DoorOpen derives from DoorFlags): components
// that only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct DoorFlagValues {
  bool isDoorOpen = false;   // stopDoor; DoorOpen creation, route creation, reset
  bool isDoorClose = false;  // nobody; route creation, reset
};

struct DoorFlags {
  static inline DoorFlagValues doorFlags{};
  // the doors have finished opening; passengers may move
  static inline bool& isDoorOpen = doorFlags.isDoorOpen;
  static inline bool& isDoorClose = doorFlags.isDoorClose;  // not read

  static void resetDoorFlags() { doorFlags = {}; }
};

}  // namespace game
