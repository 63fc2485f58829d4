/*
 * Puts the Achievements component on its holder and fills its fields with the board's labels,
 * buttons and pictures, looked up by name. The reset and close buttons then call back into that
 * component, with the close action chosen by where the board is shown.
 */
#include "scenes/builders/BadgeWiring.h"

#include "engine/ui/Text.h"
#include "game/progress/Achievements.h"
#include "scenes/builders/Finder.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Sounds.h"

namespace scenes {

namespace {

// Pictures in the board's order: Veteran and Rookie, Perfectionist and Master, Legendary, none.
constexpr const char* kPictures[] = {"BadgeBronze", "BadgeSilver", "BadgeGold",
                                     badges::kNoBadgeSprite};

}  // namespace

game::Achievements* wireBadgeBoard(vm::World& w, BadgeBoardAt where) {
  using namespace badges;
  const Finder f{w};
  vm::GameObject* holder = f.obj(panels::kAchievementScript);
  // Both holder and board are checked before the component is added, so a scene lacking either is
  // left unchanged and the caller gets null.
  if (!holder || !f.obj(kBoard)) return nullptr;
  auto& a = holder->addComponent<game::Achievements>();
  // Pairs by position with kBadgeButtons: index 0 fills Veteran and index 4 Legendary, so
  // reordering one list means reordering the other.
  vm::Button** lowestFirst[] = {&a.Veteran, &a.Rookie, &a.Perfectionist, &a.Master, &a.Legendary};
  for (int i = 0; i < 5; ++i) *lowestFirst[i] = f.get<vm::Button>(kBadgeButtons[i]);
  a.ScorePurpleUP = f.get<vm::Text>(kLineScores[0]);
  a.ScoreGreenUP = f.get<vm::Text>(kLineScores[1]);
  a.ScorePurpleDown = f.get<vm::Text>(kLineScores[2]);
  a.ScoreGreenDown = f.get<vm::Text>(kLineScores[3]);
  a.TotalScorePG = f.get<vm::Text>(kTotalScore);
  a.msgBox = f.get<vm::Text>(kMessage);
  a.BadgeName = f.get<vm::Text>(kBadgeName);
  a.Leaderboard = f.obj(kBoard);
  for (int i = 0; i < 4; ++i) a.badges[static_cast<std::size_t>(i)] = kPictures[i];
  a.BadgeContainer = f.obj(kContainer);
  for (int i = 0; i < 3; ++i)
    a.miniBadges[static_cast<std::size_t>(i)] = f.get<vm::Button>(kMiniBadges[i]);
  a.LBReset = f.get<vm::Button>(kResetButton);
  a.AchvBtn = f.obj(menu::kAchievementsBtn);
  a.click = soundSource(w, "click");

  // The handlers hold this raw pointer, so the component must outlive the buttons' use.
  game::Achievements* board = &a;
  f.onClick(kResetButton, [board] { board->ResetAllGameData(); });
  if (where == BadgeBoardAt::Menu)
    f.onClick(kCloseButton, [board] { board->closeLB(); });
  else
    f.onClick(kCloseButton, [board] { board->closeLBEnd(); });
  return board;
}

}  // namespace scenes
