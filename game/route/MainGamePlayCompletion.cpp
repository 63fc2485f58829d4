// The ends of the lines: saving the run's score and the next level's unlock, the
// level-complete panel, and the failure panel with the interstitial that follows both.
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/PanelShow.h"
#include "game/RunEvents.h"
#include "game/progress/Achievements.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/CompletionTable.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteAds.h"
#include "game/route/RouteControls.h"
#include "game/route/RouteTexts.h"

namespace game {

using CE = CryptograpicEncryption;
using route::show;

namespace {

constexpr float kInterstitialDelay = 0.5f;  // game seconds

void progression(vm::World& world, vm::ProgressionStatus status, std::string_view text) {
  if (vm::Engine* engine = world.engine())
    engine->services().analytics().progressionEvent(status, text);
}

void setLabel(vm::Text* label, std::string_view text) {
  if (label) label->setText(text);
}

void announceCompletion(std::string_view headline, std::string_view key, int saved) {
  announce(RunEvent::LevelComplete, saved, key, headline);
}

void announceSaved(std::string_view key, int value) {
  announce(RunEvent::Save, value, key);
}

void announceSaved(std::string_view key, std::string_view value) {
  announce(RunEvent::Save, 0, key, value);
}

void writeScore(std::string_view key) {
  CE::SetInt(key, ScoreManager::score);
  announceSaved(key, ScoreManager::score);
}

// Writes the run's score under `key` and returns what reads back through the digest check.
int saveScore(std::string_view key) {
  writeScore(key);
  return CE::GetInt(key);
}

}  // namespace

void MainGamePlay::enterCompletionVolumes(const vm::GameObject& other) {
  for (const route::CompletionRow& row : route::kCompletions) {
    if (!constants::kLevelEnds[row.level - 1].matches(other)) continue;
    if (row.progressKey.empty())
      completeLastLevel(row);
    else
      completeLevel(row);
  }
}

// The writes of a level 1 to 3 completion in this mode, with the headline and the score read
// back for the panel.
MainGamePlay::Completion MainGamePlay::writeCompletion(const route::CompletionRow& row) {
  Completion c;
  if (!LoadingScreen::isFreeMode) {
    c.headline = CE::HasKey(row.nextKey) ? row.headlineIfNext : row.headlineOtherwise;
    setLabel(completeText, c.headline);
    *row.unlock = true;
    c.key = row.timerKey;
    writeScore(c.key);
    auto writeProgress = [&row] {
      CE::SetString(row.progressKey, row.progressValue);
      announceSaved(row.progressKey, row.progressValue);
    };
    if (row.progressBeforeReadBack) writeProgress();
    c.saved = CE::GetInt(c.key);
    setLabel(TotalScorePurple, std::to_string(c.saved));
    if (!row.progressBeforeReadBack) writeProgress();
  } else {
    c.headline = row.headlineIfNext;
    setLabel(completeText, c.headline);
    c.key = row.freeKey;
    c.saved = saveScore(c.key);
    setLabel(TotalScorePurple, std::to_string(c.saved));
  }
  return c;
}

void MainGamePlay::completeLevel(const route::CompletionRow& row) {
  Completion done;
  {
    // The score, the progress key and their digests reach the store together or not at all.
    vm::PlayerPrefs::Batch completion;
    done = writeCompletion(row);
  }
  vm::PlayerPrefs::save();

  showPanel(L1, true);
  stopDriving(row.hidesStationName);
  if (row.hidesLastStation) show(LastStation, false);
  progression(gameObject().world(), vm::ProgressionStatus::Complete, row.analytics);
  startCoroutine(showADS());

  announceCompletion(done.headline, done.key, done.saved);
}

// The last level ends on the badge board in Timer Mode, on the panel in Free Mode.
void MainGamePlay::completeLastLevel(const route::CompletionRow& row) {
  std::string_view key;
  if (LoadingScreen::isFreeMode) {
    showPanel(L1, true);
    key = row.freeKey;
    int saved = 0;
    {
      vm::PlayerPrefs::Batch completion;
      saved = saveScore(key);
    }
    setLabel(TotalScorePurple, std::to_string(saved));
    vm::PlayerPrefs::save();
  } else {
    key = row.timerKey;
    {
      vm::PlayerPrefs::Batch completion;
      writeScore(key);
    }
    // The badge board works its badges out again, now with this level's score among them.
    if (achvScript)
      if (auto* board = achvScript->getComponent<Achievements>()) board->start();
    showPanel(LeaderBoard, true);
  }
  setLabel(completeText, row.headlineIfNext);

  stopDriving(row.hidesStationName);
  progression(gameObject().world(), vm::ProgressionStatus::Complete, row.analytics);
  startCoroutine(showADS());

  announceCompletion(row.headlineIfNext, key, CE::GetInt(key));
}

// The run is over: the leg timer halts and the driving controls take no more clicks. The lever
// prompt goes with them, since no switch point is left to pass.
void MainGamePlay::stopDriving(bool hideStationName) {
  if (hideStationName) show(stName, false);
  if (cTimer* timer = cTimer::onMainCamera(gameObject().world())) timer->stop = true;
  setDrivingClicks(false);
  show(switchTrack, false);
}

void MainGamePlay::ShowGameOver() {
  progression(gameObject().world(), vm::ProgressionStatus::Fail, route::texts::kLevelFailed);
  showPanel(GO, true);
  show(intrestlBtnEx, true);
  show(rewardBtnEx, false);
  startCoroutine(showADS());
}

vm::Routine MainGamePlay::showADS() {
  co_await vm::waitForSeconds(kInterstitialDelay);
  route::showInterstitial(videoAdsObj);
}

}  // namespace game
