#pragma once
// AnimationEventTrigger's shared statics (AnimationEventTrigger derives from ChildAnimationFlags);
// components that only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct ChildAnimationFlagValues {
  bool isEventTriggered = false;  // BabyReturn; BabyCol, reset, close press
  bool isUpCompleted = false;     // UpCompleted; reset, close press
  bool isTurnComplete = false;    // BabyTurnCompleted; TeddyPickup, reset, close press
};

struct ChildAnimationFlags {
  static inline ChildAnimationFlagValues childAnimationFlags{};
  // the return run is under way
  static inline bool& isEventTriggered = childAnimationFlags.isEventTriggered;
  // the child has stood up with the toy
  static inline bool& isUpCompleted = childAnimationFlags.isUpCompleted;
  // turned toward the toy; the run to it is on
  static inline bool& isTurnComplete = childAnimationFlags.isTurnComplete;

  static void resetChildAnimationFlags() { childAnimationFlags = {}; }
};

}  // namespace game
