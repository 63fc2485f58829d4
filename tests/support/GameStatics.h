#pragma once
// Every static the level scenes' components keep, back to its start, so that one test's run
// leaves nothing behind for the next.
#include "game/audio/AudioManager.h"
#include "game/audio/AudioManagerSt.h"
#include "game/audio/AudioManagerTr.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/DigestSettings.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/ScoreJournal.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/StopLog.h"
#include "game/services/VexaAdvertisement.h"
#include "game/services/VideoAds.h"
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

namespace vmtest {

inline void resetGameStatics() {
  game::MainGamePlay::resetStatics();
  game::StopLog::resetStatics();
  game::GameManagerAD::resetStatics();
  game::SplineInterpolator::resetStatics();
  game::cTimer::resetStatics();
  game::LoadingScreen::resetStatics();
  game::SpeedLimit::resetStatics();
  game::TriggerCol::resetStatics();
  game::DoorOpen::resetStatics();
  game::DoorCloseTimer::resetStatics();
  game::passengerMovement::resetStatics();
  game::BabyFunny::resetStatics();
  game::TeddyPickup::resetStatics();
  game::AnimationEventTrigger::resetStatics();
  game::MainMenu::resetStatics();
  game::ScoreManager::resetStatics();
  game::ScoreJournal::resetStatics();
  game::SoundController::resetStatics();
  game::AudioManager::resetStatics();
  game::AudioManagerSt::resetStatics();
  game::AudioManagerTr::resetStatics();
  game::ProgressSettings::resetStatics();
  game::VexaAdvertisement::resetStatics();
  game::VideoAds::resetStatics();
}

}  // namespace vmtest
