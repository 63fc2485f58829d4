#pragma once
// The video-ad component's shared statics (VideoAds derives from VideoAdsFlags).

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct VideoAdsFlagValues {
  bool isAdAvailable = true;   // VideoAds creation; (never cleared; not read)
  bool isNetConnected = true;  // VideoAds creation and ShowVideo; ShowVideo offline
};

struct VideoAdsFlags {
  static inline VideoAdsFlagValues videoAdsFlags{};
  static inline bool& isAdAvailable = videoAdsFlags.isAdAvailable;
  static inline bool& isNetConnected = videoAdsFlags.isNetConnected;  // the last network check

  static void resetVideoAdsFlags() { videoAdsFlags = {}; }
};

}  // namespace game
