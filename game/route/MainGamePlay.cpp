#include "game/route/MainGamePlay.h"

namespace game {

void MainGamePlay::resetStatics() {
  isCameraStopped = false;
  isPassengerStopped = false;
  isPassengerMoving = false;
  startWalk = false;
  Explode = false;
  timeup = false;
  isTimeup = false;
  isFalse = false;
  isCurved = false;
  isStraight = false;
  isScored = false;
  signal = false;
  isUnderground = false;
  istlerpZero = false;
  isNotTrackChanged = false;
  isNotTrackChangedNew = false;
  isAnimOutside = false;
  isAnimOutsideSt = false;
  isAnimUnder = false;
  isAnimUnderSt = false;
  isUnderOutStop = false;
  islastpas = false;
  stpTrain = false;
  stpTrain2 = false;
  stpTrain3 = false;
  explodedReward = false;
  rewardCounter = 0;
  isPasAnim = false;
}

}  // namespace game
