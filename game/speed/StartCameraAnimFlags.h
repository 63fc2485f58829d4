#pragma once
// The opening show's shared static (StartCameraAnim derives from StartCameraAnimFlags).

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct StartCameraAnimFlagValues {
  bool camAnimlerp = false;  // the show at 6 s; the show at its hand-over
};

struct StartCameraAnimFlags {
  static inline StartCameraAnimFlagValues startCameraAnimFlags{};
  static inline bool& camAnimlerp = startCameraAnimFlags.camAnimlerp;  // the camera glide runs

  static void resetStatics() { startCameraAnimFlags = {}; }
};

}  // namespace game
