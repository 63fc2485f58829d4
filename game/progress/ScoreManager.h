#pragma once
// The run's score (XP on the HUD) and its display: the total every frame, the score-change
// panel that slides in for two seconds whenever a change is announced, and the driving-licence
// card that slides in when the licence gets a punch. The statics are the shared score state that
// the scoring components write through judge().
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/GameConstants.h"
#include "game/progress/ScoreState.h"

namespace vm {
class GameObject;
class Text;
}  // namespace vm

namespace game {

class ScoreManager : public vm::Behaviour, public ScoreState {
 public:
  // Set in the scene; an empty one is looked up at creation among the scene's objects (hidden
  // ones too) by its own field name.
  vm::Text* text = nullptr;                     // the total
  vm::Text* text2 = nullptr;                    // the amount of the last change
  vm::GameObject* scoreLerpPos = nullptr;       // where the change panel slides to
  vm::GameObject* resetScoreLerpPos = nullptr;  // the change panel's rest position
  vm::GameObject* scoreText = nullptr;          // the change panel (holds text2, GL, scoreReason)
  vm::Text* GL = nullptr;                       // shows gl
  vm::Text* scoreReason = nullptr;              // shows sr
  vm::GameObject* licenceInPos = nullptr;       // where the licence card slides to
  vm::GameObject* licenceOutPos = nullptr;      // the licence card's rest position
  vm::GameObject* Licence = nullptr;            // the licence card

  // The object that carries this component, for the scoring components to find.
  static constexpr std::string_view kObjectName = constants::kScoreManager;

  void awake() override;   // score = 0; the change panel hidden
  void update() override;  // the labels, then ScoreLerp, then LicenceLerp

  void ScoreLerp();
  void LicenceLerp();
  void toggleScoreLerp();
  void toggleLicenceLerp();

  // Announces a change: adds `amount` to score, puts it in scoreLerp, sets gl (kGained for
  // amount >= 0, else kLost) and sr = `reason`, colours `labels` green or red, raises
  // MainGamePlay::isScored and records the judgement.
  static void judge(int amount, std::string_view reason, std::span<vm::Text* const> labels = {});

  static void resetStatics();
};

}  // namespace game
