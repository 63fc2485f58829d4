/*
 * Fills the badge board from the four saved Timer Mode scores and answers its buttons. start()
 * writes the score labels first and stops at a "no badge" board unless all four scores are saved.
 * Otherwise it adds them up and has applyRow() lay the earned rows over one another, lowest first.
 * Closing the board also records that it has been seen, and a reset deletes the scores before
 * loading the menu scene.
 */
#include "game/progress/Achievements.h"

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/MainMenuFlags.h"
#include "game/progress/BadgeTable.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneIndex.h"
#include "game/route/RouteControls.h"

namespace game {

namespace {

using route::setInteractable;
using route::show;
namespace table = badge_table;

void setText(vm::Text* label, std::string_view s) {
  if (label) label->setText(s);
}

}  // namespace

void Achievements::start() {
  CryptograpicEncryption::installKeys();
  const std::array<vm::Text*, 4> labels = {ScorePurpleUP, ScoreGreenUP, ScorePurpleDown,
                                           ScoreGreenDown};
  bool all = true;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::string_view key = prefkeys::kTimerModeScores[i];
    // Only the value entry is looked for here. A score whose digest does not match still counts as
    // saved, and GetInt() then gives 0 for it.
    const bool saved = CryptograpicEncryption::HasKey(key);
    all = all && saved;
    setText(labels[i], saved ? CryptograpicEncryption::intText(CryptograpicEncryption::GetInt(key))
                             : std::string(table::kNoLevelScore));
  }

  if (!all) {
    setText(TotalScorePG, table::kNoTotal);
    for (vm::Button* b : {Legendary, Master, Perfectionist, Rookie}) setInteractable(b, false);
    setText(msgBox, table::kObjective);
    setText(BadgeName, table::kNoBadge);
    if (BadgeContainer)
      if (auto* img = BadgeContainer->getComponent<vm::Image>())
        img->sprite = badges[table::kNoBadgePicture];
    setInteractable(LBReset, false);
    return;
  }

  // Cleared first because the sum is kept in a member: a second run of start() would otherwise add
  // to the old total.
  TotalScoreCount = 0;
  for (std::string_view key : prefkeys::kTimerModeScores)
    TotalScoreCount += CryptograpicEncryption::GetInt(key);
  setText(TotalScorePG, std::to_string(TotalScoreCount));
  setInteractable(LBReset, true);

  // Row 0 is the one row with an upper limit, so it is tested apart from the loop. A total of
  // 20000 takes it and then stops at row 1, which needs 23600.
  if (TotalScoreCount <= table::kRows[0].atMost) applyRow(0);
  for (std::size_t i = 1; i < table::kRows.size(); ++i) {
    // The rows rise, so the first one out of reach ends the search. A total of 26000 applies rows
    // 1 and 2, stops at 28000 and leaves the Perfectionist texts showing.
    if (TotalScoreCount < table::kRows[i].atLeast) return;
    applyRow(i);
  }
}

void Achievements::applyRow(std::size_t row) {
  const table::BadgeRow& r = table::kRows[row];
  // This order must match the button counts in the table: a count of 3 enables Veteran, Rookie and
  // Perfectionist.
  const std::array<vm::Button*, 5> lowestFirst = {Veteran, Rookie, Perfectionist, Master,
                                                  Legendary};
  for (int i = 0; i < r.buttons; ++i)
    setInteractable(lowestFirst[static_cast<std::size_t>(i)], true);
  setText(msgBox, r.message);
  setText(BadgeName, r.name);
  if (BadgeContainer)
    if (auto* img = BadgeContainer->getComponent<vm::Image>())
      img->sprite = badges[static_cast<std::size_t>(r.picture)];
  for (int i = 0; i < r.miniBadges; ++i)
    setInteractable(miniBadges[static_cast<std::size_t>(i)], true);
}

void Achievements::openLB() {
  if (click) click->play();
  show(Leaderboard, true);
  show(AchvBtn, false);
}

void Achievements::closeLB() {
  if (click) click->play();
  show(AchvBtn, true);
  markBadgeBoardSeen();
  show(Leaderboard, false);
}

void Achievements::closeLBEnd() {
  if (click) click->play();
  scene_index::load(scene_index::kMenu);
}

void Achievements::ResetAllGameData() {
  resetTimerModeScores();
}

// The stored text is the fixed value in the key table, so kLBKey must keep an entry there.
void markBadgeBoardSeen() {
  if (!CryptograpicEncryption::HasKey(prefkeys::kLBKey))
    CryptograpicEncryption::SetString(prefkeys::kLBKey,
                                      prefkeys::find(prefkeys::kLBKey)->fixedValue);
}

void resetTimerModeScores() {
  {
    // All four scores go together, or none does.
    vm::PlayerPrefs::Batch reset;
    for (std::string_view key : prefkeys::kTimerModeScores) CryptograpicEncryption::DeleteKey(key);
  }
  scene_index::load(scene_index::kMenu);
  MainMenuFlags::isSplash = true;
}

}  // namespace game
