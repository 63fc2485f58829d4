/*
 * Adds the score manager to its holder and points its fields at HUD objects found by name, so
 * holder and HUD must be built first.
 */
#include "scenes/builders/ScoreWiring.h"

#include "engine/ui/Text.h"
#include "game/progress/ScoreManager.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelNames.h"

namespace scenes {

void wireScore(vm::World& w) {
  vm::GameObject* holder = w.findAny(level::kScoreManager);
  // A scene without the holder gets no score display at all.
  if (!holder) return;
  auto obj = [&w](const char* name) { return w.findAny(name); };
  // Null when the object is missing or carries no Text.
  auto text = [&w](const char* name) -> vm::Text* {
    vm::GameObject* o = w.findAny(name);
    return o ? o->getComponent<vm::Text>() : nullptr;
  };
  auto& s = holder->addComponent<game::ScoreManager>();
  s.text = text(hud::kScoreTotal);
  s.text2 = text(hud::kScoreChangeAmount);
  // Shown and rest positions are objects too.
  s.scoreLerpPos = obj(hud::kScoreChangeShownPos);
  s.resetScoreLerpPos = obj(hud::kScoreChangeRestPos);
  s.scoreText = obj(hud::kScoreChange);
  s.GL = text(hud::kScoreGainedLost);
  s.scoreReason = text(hud::kScoreReason);
  s.licenceInPos = obj(hud::kLicenceInPos);
  s.licenceOutPos = obj(hud::kLicenceOutPos);
  s.Licence = obj(hud::kLicence);
}

}  // namespace scenes
