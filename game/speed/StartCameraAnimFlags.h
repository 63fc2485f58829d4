#pragma once

namespace game {

struct StartCameraAnimFlags {
  // The opening show's camera glide runs: set at 6 s of the show, cleared when it hands over.
  static inline bool camAnimlerp = false;

  static void resetStatics() { camAnimlerp = false; }
};

}  // namespace game
