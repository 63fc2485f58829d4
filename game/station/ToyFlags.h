#pragma once
// TeddyPickup's shared statics (TeddyPickup derives from ToyFlags): components
// that only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct ToyFlagValues {
  bool isPick = false;  // TeddyPickup; its creation, route start, reset
};

struct ToyFlags {
  static inline ToyFlagValues toyFlags{};
  static inline bool& isPick = toyFlags.isPick;  // the child's hand has reached the toy

  static void resetToyFlags() { toyFlags = {}; }
};

}  // namespace game
