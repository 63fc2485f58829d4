#pragma once
// BabyFunny's shared statics (BabyFunny derives from ChildEventFlags): components
// that only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct ChildEventFlagValues {
  bool isfunny = false;       // BabyFunny, BabyCol; TeddyPickup, EnableController, reset, creation
  bool isfunnyStart = false;  // the station reset's draw; route start, BabyFunny start, tunnel
  bool isTurn = false;        // BabyFunny; AnimationEventTrigger, close press, creation
  int babyCount = 0;          // the station reset's draw (+1); creation
  int indexPtr = 10;          // the station reset's draw; BabyFunny start
  bool babyLerp = false;      // BabyFunny start, reset; BabyCol, reset
  bool isBabyOut = false;     // BabyFunny; BabyCol, reset, creation
};

struct ChildEventFlags {
  static inline ChildEventFlagValues childEventFlags{};
  // the child has left the walk to the train; its turn is wanted
  static inline bool& isfunny = childEventFlags.isfunny;
  // the event is armed at the current station
  static inline bool& isfunnyStart = childEventFlags.isfunnyStart;
  static inline bool& isTurn = childEventFlags.isTurn;       // the child turns toward the toy
  static inline int& babyCount = childEventFlags.babyCount;  // events armed so far in this scene
  static inline int& indexPtr = childEventFlags.indexPtr;    // the last draw, 1 to 8; 10 before any
  // the child walks to the train with the boarding passengers
  static inline bool& babyLerp = childEventFlags.babyLerp;
  // the child is away from its companion
  static inline bool& isBabyOut = childEventFlags.isBabyOut;

  static void resetChildEventFlags() { childEventFlags = {}; }
};

}  // namespace game
