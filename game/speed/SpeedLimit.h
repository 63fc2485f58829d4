#pragma once

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct SpeedLimitFlagValues {
  bool isLimit5 = false;          // the 5 km/h zone's volume; stop marker, EnableController, resume
  bool isTrainCol = false;        // the second train's start volume; scene reset
  bool isLicencePunched = false;  // a speed-camera offence; ScoreManager's licence slide
  bool rewardPunched = false;     // the licence burn; VideoAds after the video, scene reset
};

// The speed-limit component of the rig. For now it holds only its run-state flags, which the
// score display and the scene reset share.
class SpeedLimit {
 public:
  static inline SpeedLimitFlagValues speedLimitFlags{};
  static inline bool& isLimit5 = speedLimitFlags.isLimit5;      // the 5 km/h approach zone is on
  static inline bool& isTrainCol = speedLimitFlags.isTrainCol;  // the second train is moving
  static inline bool& isLicencePunched = speedLimitFlags.isLicencePunched;  // card to slide in
  static inline bool& rewardPunched = speedLimitFlags.rewardPunched;  // burned, awaiting video

  static void resetStatics() { speedLimitFlags = {}; }
};

}  // namespace game
