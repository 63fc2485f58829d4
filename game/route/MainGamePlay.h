#pragma once
#include "engine/scene/Behaviour.h"

namespace game {

// The route controller of the driving scenes, on the rig "TrainCamera". Its static flags are
// the run state that the station stop, the doors, the passengers, the timer and the HUD share.
class MainGamePlay : public vm::Behaviour {
 public:
  static inline bool isCameraStopped = false;     // the doors open
  static inline bool isPassengerStopped = false;  // the doors close
  static inline bool isPassengerMoving = false;   // from the stop until the close step
  static inline bool startWalk = false;           // the platform group may walk
  static inline bool Explode = false;             // a crash or derailment screen is up
  static inline bool timeup = false;
  static inline bool isTimeup = false;  // from the stop until the departure step
  static inline bool isFalse = false;   // the departure glide has ended
  static inline bool isCurved = false;
  static inline bool isStraight = false;
  static inline bool isScored = false;              // a score change is to be shown
  static inline bool signal = false;                // the departure glide may run
  static inline bool isUnderground = false;         // the train is in the underground section
  static inline bool istlerpZero = false;           // show and use speed 0 while standing at a stop
  static inline bool isNotTrackChanged = false;     // a switch was missed: run to the danger
  static inline bool isNotTrackChangedNew = false;  // the same, toward the second target
  static inline bool isAnimOutside = false;         // overground boarding and alighting run
  static inline bool isAnimOutsideSt = false;       // the overground platform group walks
  static inline bool isAnimUnder = false;           // underground boarding and alighting run
  static inline bool isAnimUnderSt = false;         // the underground platform group walks
  static inline bool isUnderOutStop = false;        // the underground alighting group stops
  static inline bool islastpas = false;             // the stop ahead is the last of the line
  static inline bool stpTrain = false;              // hold the throttle at 0 at the stop marker
  static inline bool stpTrain2 = false;             // a station approach is on: low throttle creeps
  static inline bool stpTrain3 = false;
  static inline bool explodedReward = false;  // a rewarded video now resumes from a crash
  static inline int rewardCounter = 0;        // failures in this level run
  static inline bool isPasAnim = false;       // the cut-scene runs

  static void resetStatics();
};

}  // namespace game
