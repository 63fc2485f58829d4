#pragma once
// The route controller's run-state flags, which the stop, the doors, the passengers, the
// timer, the score display and the HUD share. Components that only read or write a flag
// include this header, not the controller's. "Creation" is the controller's awake(),
// "reset" its ResetStation(); the scene-level reset clears them all but `rewardCounter`.

namespace game {

// The flags' values, each with its starting value. Beside each: who sets it; who clears it.
struct RouteFlagValues {
  bool isCameraStopped = false;       // door-open press; creation, reset
  bool isPassengerStopped = false;    // passengerMovement close press; creation, reset
  bool isPassengerMoving = false;     // stop marker; creation, reset, passengerMovement close step
  bool startWalk = false;             // stop marker; creation, reset
  bool Explode = false;               // crash and derailment; creation, reset, ResumeFromStation
  bool timeup = false;                // cTimer at time-up; creation, reset
  bool isTimeup = false;              // stop marker; creation, GotoNextStation
  bool isFalse = false;               // EnableController; stop marker
  bool isCurved = false;              // nobody; the scene-level reset
  bool isStraight = false;            // nobody; the scene-level reset
  bool isScored = false;              // stop marker, SpeedLimit, close step; reset, ScoreManager
  bool signal = false;                // GotoNextStation; the scene-level reset only
  bool isUnderground = false;         // tunnel entry "UnderStart"; tunnel exit, creation
  bool istlerpZero = false;           // stop marker; the controller's frame while throttle > 0
  bool isNotTrackChanged = false;     // switch-point volumes; creation, TrackEndDangerWIP
  bool isNotTrackChangedNew = false;  // the second switch-point volume; creation
  bool isAnimOutside = false;         // stopDoor; tunnel entry, creation, TriggerCol, close press
  bool isAnimOutsideSt = false;       // overground stop marker; tunnel entry, EnableController,
                                      // creation, reset
  bool isAnimUnder = false;           // stopDoor; creation, TriggerCol, close press
  bool isAnimUnderSt = false;         // underground stop marker; EnableController, creation, reset
  bool isUnderOutStop = false;        // passengerMovement close press; reset
  bool islastpas = false;             // the last station's volume; creation
  bool stpTrain = false;              // stop marker; resetTr, creation
  bool stpTrain2 = false;             // first station volume, reset; creation
  bool stpTrain3 = false;             // nobody; creation
  bool explodedReward = false;        // crash; VideoAds after the video, creation
  int rewardCounter = 0;              // crash, licence burn, time-up (+1); creation only
  bool isPasAnim = false;             // cut-scene volume "AnimTrigger"; work-zone resets, creation
};

// The flags as statics of the controller's class (MainGamePlay derives from this), so that
// `MainGamePlay::stpTrain` and `RunFlags::stpTrain` name the same value.
struct RunFlags {
  static inline RouteFlagValues routeFlags{};
  static inline bool& isCameraStopped = routeFlags.isCameraStopped;        // the doors open
  static inline bool& isPassengerStopped = routeFlags.isPassengerStopped;  // the doors close
  static inline bool& isPassengerMoving = routeFlags.isPassengerMoving;  // from stop to close step
  static inline bool& startWalk = routeFlags.startWalk;  // the platform group may walk
  static inline bool& Explode = routeFlags.Explode;      // a crash or derailment screen is up
  static inline bool& timeup = routeFlags.timeup;
  static inline bool& isTimeup = routeFlags.isTimeup;  // from the stop until the departure step
  static inline bool& isFalse = routeFlags.isFalse;    // the departure glide has ended
  static inline bool& isCurved = routeFlags.isCurved;
  static inline bool& isStraight = routeFlags.isStraight;
  static inline bool& isScored = routeFlags.isScored;            // a score change is to be shown
  static inline bool& signal = routeFlags.signal;                // the departure glide may run
  static inline bool& isUnderground = routeFlags.isUnderground;  // in the underground section
  static inline bool& istlerpZero = routeFlags.istlerpZero;      // speed 0 while standing at a stop
  static inline bool& isNotTrackChanged = routeFlags.isNotTrackChanged;        // switch missed
  static inline bool& isNotTrackChangedNew = routeFlags.isNotTrackChangedNew;  // the second one
  static inline bool& isAnimOutside = routeFlags.isAnimOutside;      // overground boarding runs
  static inline bool& isAnimOutsideSt = routeFlags.isAnimOutsideSt;  // overground group walks
  static inline bool& isAnimUnder = routeFlags.isAnimUnder;          // underground boarding runs
  static inline bool& isAnimUnderSt = routeFlags.isAnimUnderSt;      // underground group walks
  static inline bool& isUnderOutStop = routeFlags.isUnderOutStop;    // underground alighters stop
  static inline bool& islastpas = routeFlags.islastpas;  // the stop ahead is the line's last
  static inline bool& stpTrain = routeFlags.stpTrain;    // hold the throttle at 0 at the marker
  static inline bool& stpTrain2 = routeFlags.stpTrain2;  // station approach: low throttle creeps
  static inline bool& stpTrain3 = routeFlags.stpTrain3;
  static inline bool& explodedReward = routeFlags.explodedReward;  // a video resumes a crash
  static inline int& rewardCounter = routeFlags.rewardCounter;     // failures in this level run
  static inline bool& isPasAnim = routeFlags.isPasAnim;            // the cut-scene runs

  // Every flag back to its starting value.
  static void resetFlags() { routeFlags = {}; }
};

}  // namespace game
