#pragma once
// The badge board: the saved Timer Mode score of each level, their total and the badge that
// total earns. It rebuilds itself from the saved scores each time its start step runs.
#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

namespace vm {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace vm

namespace game {

class Achievements : public vm::Behaviour {
 public:
  vm::Button* Legendary = nullptr;
  vm::Button* Master = nullptr;
  vm::Button* Perfectionist = nullptr;
  vm::Button* Rookie = nullptr;
  vm::Button* Veteran = nullptr;
  vm::Text* ScorePurpleUP = nullptr;
  vm::Text* ScoreGreenUP = nullptr;
  vm::Text* ScorePurpleDown = nullptr;
  vm::Text* ScoreGreenDown = nullptr;
  vm::Text* TotalScorePG = nullptr;
  int TotalScoreCount = 0;
  vm::Text* msgBox = nullptr;
  vm::Text* BadgeName = nullptr;
  vm::GameObject* Leaderboard = nullptr;
  std::array<std::string, 4>
      badges;  // pictures: Veteran/Rookie, Perfectionist/Master, Legendary, none
  vm::GameObject* BadgeContainer = nullptr;  // its image shows the badge picture
  std::array<vm::Button*, 3> miniBadges{};
  vm::Button* LBReset = nullptr;
  vm::GameObject* AchvBtn = nullptr;
  vm::AudioSource* click = nullptr;

  void start() override;

  void openLB();
  void closeLB();
  void closeLBEnd();
  void ResetAllGameData();

 private:
  void applyRow(std::size_t row);
};

// Stores "LBKey" once: the board has been closed, so it no longer opens after a new name.
void markBadgeBoardSeen();

// Deletes the four Timer Mode scores with their companions, and goes home without the splash.
void resetTimerModeScores();

}  // namespace game
