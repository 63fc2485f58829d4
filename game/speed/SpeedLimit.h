#pragma once

namespace game {

// The speed-limit component of the rig. For now it holds only its run-state flags, which the
// score display and the scene reset share.
class SpeedLimit {
 public:
  static inline bool isLimit5 = false;          // the 5 km/h station approach zone is on
  static inline bool isTrainCol = false;        // the second train is moving
  static inline bool isLicencePunched = false;  // the licence card is to slide in
  static inline bool rewardPunched = false;     // a burned licence waits for its rewarded continue

  static void resetStatics() {
    isLimit5 = false;
    isTrainCol = false;
    isLicencePunched = false;
    rewardPunched = false;
  }
};

}  // namespace game
