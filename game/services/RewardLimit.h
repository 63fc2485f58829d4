#pragma once
// The limit on rewarded continues: a run's failures are counted together (crash, time-up,
// licence burn) in MainGamePlay::rewardCounter, and a failure whose count passes this gets no
// offer, only this message and the retry button.

namespace game::reward {

inline constexpr int kMostContinues = 3;
inline constexpr const char* kLimitReached = "You already got 3 Reward, Retry";

// What a failure puts up, once it is counted: past the limit the message and the retry, else
// the continue offer when a rewarded video is loaded, else the plain panel with the retry.
enum class Offer { LimitReached, Video, Retry };

inline Offer offerFor(int failures, bool videoLoaded) {
  if (failures > kMostContinues) return Offer::LimitReached;
  return videoLoaded ? Offer::Video : Offer::Retry;
}

}  // namespace game::reward
