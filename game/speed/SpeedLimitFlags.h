#pragma once
// The speed-limit component's shared statics (SpeedLimit derives from SpeedLimitFlags), for
// the score display, the route controller, the ad layer and the scene reset.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct SpeedLimitFlagValues {
  int maxCount = 60;              // the zone start volumes, SpeedLimit creation; (overwritten)
  bool isLimit5 = false;          // "SpeedLimit5Start"; station stop, departure, resume, creation
  bool isTrainCol = false;        // the second-train volumes; the work-zone resets, creation
  bool isLicencePunched = false;  // a speed-camera offence, the card volumes; ScoreManager
  bool rewardPunched = false;     // the licence burn; VideoAds after the video
};

struct SpeedLimitFlags {
  static inline SpeedLimitFlagValues speedLimitFlags{};
  static inline int& maxCount = speedLimitFlags.maxCount;       // the limit the sign shows, km/h
  static inline bool& isLimit5 = speedLimitFlags.isLimit5;      // the 5 km/h station approach is on
  static inline bool& isTrainCol = speedLimitFlags.isTrainCol;  // the second train is moving
  static inline bool& isLicencePunched = speedLimitFlags.isLicencePunched;  // slide the card in
  static inline bool& rewardPunched = speedLimitFlags.rewardPunched;  // a burn waits for a video

  static void resetSpeedLimitFlags() { speedLimitFlags = {}; }
};

}  // namespace game
