/*
 * Calls each listed class's own resetStatics() in turn and keeps no state itself. Statics outlive
 * the scene that changed them, so a second run in the same process would otherwise begin with the
 * first run's values.
 */
#include "game/RunState.h"

#include "game/audio/AudioManager.h"
#include "game/audio/AudioManagerSt.h"
#include "game/audio/AudioManagerTr.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/DigestSettings.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/SpeedLimit.h"
#include "game/speed/TriggerCol.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorCloseTimer.h"
#include "game/station/DoorOpen.h"
#include "game/station/TeddyPickup.h"
#include "game/station/passengerMovement.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"

namespace game {

void resetRunState() {
  MainGamePlay::resetStatics();
  GameManagerAD::resetStatics();
  SplineInterpolator::resetStatics();
  cTimer::resetStatics();
  LoadingScreen::resetStatics();
  SpeedLimit::resetStatics();
  TriggerCol::resetStatics();
  DoorOpen::resetStatics();
  DoorCloseTimer::resetStatics();
  passengerMovement::resetStatics();
  BabyFunny::resetStatics();
  TeddyPickup::resetStatics();
  AnimationEventTrigger::resetStatics();
  MainMenu::resetStatics();
  ScoreManager::resetStatics();
  SoundController::resetStatics();
  // AudioManager and AudioManagerTr each have a separate pause flag, because PauseFlag is
  // instantiated per owner. Neither reset covers the other, so both calls are needed.
  AudioManager::resetStatics();
  AudioManagerSt::resetStatics();
  AudioManagerTr::resetStatics();
  ProgressSettings::resetStatics();
  CryptograpicEncryption::resetStatics();
}

}  // namespace game
