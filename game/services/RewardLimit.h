#pragma once
// The limit on rewarded continues: a run's failures are counted together (crash, time-up,
// licence burn) in MainGamePlay::rewardCounter, and a failure whose count passes this gets no
// offer, only this message and the retry button.

namespace game::reward {

inline constexpr int kMostContinues = 3;
inline constexpr const char* kLimitReached = "You already got 3 Reward, Retry";

}  // namespace game::reward
