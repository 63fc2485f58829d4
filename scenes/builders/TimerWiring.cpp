/*
 * Fills in a cTimer's references by looking up named objects in the world, so the HUD, the panels
 * and the throttle must exist under those names before it is called.
 */
#include "scenes/builders/TimerWiring.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progress/cTimer.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/SceneLookup.h"

namespace scenes {

void wireTimer(vm::World& w, game::cTimer& t) {
  t.TimerText = componentOf<vm::Text>(w, hud::kTimerText);
  t.OnScreenTimer = componentOf<vm::Text>(w, hud::kOnScreenTimer);
  // Panels and offer buttons are kept as whole objects, the texts, slider and brake as components.
  t.TU = w.findAny(panels::kTimeUpPanel);
  t.sliderA = componentOf<vm::Slider>(w, names::kThrottle);
  t.stopBtn = componentOf<vm::Button>(w, names::kStopButton);
  t.rewardText = componentOf<vm::Text>(w, panels::kTimeUpMessage);
  t.RewardBtn = w.findAny(panels::kTimeUpWatchVideo);
  t.InterstitialBtn = w.findAny(panels::kTimeUpRetry);
  t.SaveMe = w.findAny(panels::kSaveMePanel);
}

}  // namespace scenes
