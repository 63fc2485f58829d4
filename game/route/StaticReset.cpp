/*
 * Holds one table of flag addresses with the values to write, and `awake` copies each value
 * through its pointer. The same table is handed out by `flags()`, so the list a caller inspects is
 * exactly the list that is reset. A new static flag is covered only once it has a row here.
 */
#include "game/route/StaticReset.h"

#include <array>

#include "game/audio/AudioManager.h"
#include "game/audio/AudioManagerSt.h"
#include "game/audio/AudioManagerTr.h"
#include "game/frontend/MainMenuFlags.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/SpeedLimit.h"
#include "game/speed/TriggerCol.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorOpen.h"
#include "game/station/TeddyPickup.h"
#include "game/station/passengerMovement.h"
#include "game/track/GameManagerAD.h"

namespace game {

namespace {

// Builds the printed name and the address from the same two words, so they cannot drift apart:
// `VM_RESET(DoorOpen, isDoorOpen)` gives "DoorOpen::isDoorOpen", `&DoorOpen::isDoorOpen` and
// false. The flag has to be a static bool, since only then is `&cls::flag` a plain `bool*`. A flag
// that starts as true needs its row written out in full.
#define VM_RESET(cls, flag)            \
  ResetFlag {                          \
#cls "::" #flag, &cls::flag, false \
  }

// The `MainGamePlay` flags are static references into `RunFlags::routeFlags`, and the address of a
// reference is that of the bool it names, so these rows write the shared values themselves.
const std::array kFlags = {
    VM_RESET(AnimationEventTrigger, isEventTriggered),
    VM_RESET(AnimationEventTrigger, isUpCompleted),
    VM_RESET(AnimationEventTrigger, isTurnComplete),
    VM_RESET(AudioManager, isPause),
    VM_RESET(AudioManagerSt, isPause),
    VM_RESET(AudioManagerTr, isPause),
    VM_RESET(BabyFunny, isfunny),
    VM_RESET(BabyFunny, isTurn),
    VM_RESET(BabyFunny, babyLerp),
    VM_RESET(BabyFunny, isfunnyStart),
    VM_RESET(cTimer, timeUpReward),
    VM_RESET(DoorOpen, isDoorClose),
    VM_RESET(DoorOpen, isDoorOpen),
    VM_RESET(GameManagerAD, isTrainStopped),
    VM_RESET(GameManagerAD, isStopBtnPressed),
    VM_RESET(GameManagerAD, isPressed),
    VM_RESET(MainGamePlay, isCameraStopped),
    VM_RESET(MainGamePlay, isPassengerStopped),
    VM_RESET(MainGamePlay, isPassengerMoving),
    VM_RESET(MainGamePlay, startWalk),
    VM_RESET(MainGamePlay, Explode),
    VM_RESET(MainGamePlay, timeup),
    VM_RESET(MainGamePlay, isTimeup),
    VM_RESET(MainGamePlay, isFalse),
    VM_RESET(MainGamePlay, isCurved),
    VM_RESET(MainGamePlay, isStraight),
    VM_RESET(MainGamePlay, isScored),
    VM_RESET(MainGamePlay, signal),
    VM_RESET(MainGamePlay, isUnderground),
    VM_RESET(MainGamePlay, istlerpZero),
    VM_RESET(MainGamePlay, isNotTrackChanged),
    VM_RESET(MainGamePlay, isNotTrackChangedNew),
    VM_RESET(MainGamePlay, isAnimOutside),
    VM_RESET(MainGamePlay, isAnimOutsideSt),
    VM_RESET(MainGamePlay, isAnimUnder),
    VM_RESET(MainGamePlay, isAnimUnderSt),
    VM_RESET(MainGamePlay, isUnderOutStop),
    VM_RESET(MainGamePlay, islastpas),
    VM_RESET(MainGamePlay, stpTrain),
    VM_RESET(MainGamePlay, stpTrain2),
    VM_RESET(MainGamePlay, stpTrain3),
    VM_RESET(MainGamePlay, explodedReward),
    VM_RESET(MainGamePlay, isPasAnim),
    // Sound comes back on with every driving scene, whatever the menu was set to.
    ResetFlag{"MainMenu::isSound", &MainMenuFlags::isSound, true},
    VM_RESET(passengerMovement, isPassMov),
    VM_RESET(passengerMovement, gotoNextSt),
    VM_RESET(passengerMovement, stopPass),
    VM_RESET(passengerMovement, isPassStop),
    VM_RESET(passengerMovement, stopPas),
    VM_RESET(SpeedLimit, isLimit5),
    VM_RESET(SpeedLimit, isTrainCol),
    VM_RESET(SpeedLimit, isLicencePunched),
    VM_RESET(SpeedLimit, rewardPunched),
    VM_RESET(TeddyPickup, isPick),
    VM_RESET(TriggerCol, isYellowCol),
};

#undef VM_RESET

}  // namespace

// Each row writes its own flag and reads no other, so the order of the rows does not affect the
// result.
void StaticReset::awake() {
  for (const ResetFlag& f : kFlags) *f.flag = f.value;
}

// The span views the static table, so it stays valid after the call.
std::span<const ResetFlag> StaticReset::flags() {
  return kFlags;
}

}  // namespace game
