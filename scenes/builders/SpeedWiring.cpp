/*
 * Fills the speed-limit component's references by name from the HUD, the panels, the second train
 * and the sounds, then attaches its two input listeners. The scene's objects must exist first,
 * because each lookup happens once, here, and what is missing stays null.
 */
#include "scenes/builders/SpeedWiring.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/speed/SpeedLimit.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/SceneLookup.h"
#include "scenes/builders/Sounds.h"
#include "scenes/builders/TrainNames.h"

namespace scenes {

namespace {

vm::Transform* poseOf(const vm::World& w, const char* name) {
  vm::GameObject* o = w.findAny(name);
  return o ? &o->transform() : nullptr;
}

}  // namespace

void wireSpeedLimit(vm::World& w, game::SpeedLimit& s) {
  s.speedLimit = componentOf<vm::Text>(w, hud::kLimitText);
  s.speedo = componentOf<vm::Text>(w, names::kSpeedometer);
  s.xp = componentOf<vm::Text>(w, hud::kScoreChangeXp);
  s._gl = componentOf<vm::Text>(w, hud::kScoreGainedLost);
  s.xpcnt = componentOf<vm::Text>(w, hud::kScoreChangeAmount);
  s.scorereason = componentOf<vm::Text>(w, hud::kScoreReason);
  s.KeepEye = w.findAny(hud::kKeepEye);
  s.trainPos = poseOf(w, train::kSecondTrainTarget);
  s.train = w.findAny(train::kSecondTrain);
  s.orignlTrainPos = poseOf(w, train::kSecondTrainStart);
  s.overSpeed = w.findAny(hud::kOverSpeed);
  s.Flash = w.findAny(hud::kCameraFlash);
  // Null unless buildSounds has already made this source.
  s.ShutterSound = soundSource(w, "ShutterSound");
  // Pointers to the five separate fields let one loop fill them in order: index 0 sets r1 and
  // index 4 sets r5.
  vm::GameObject** holes[] = {&s.r1, &s.r2, &s.r3, &s.r4, &s.r5};
  for (int i = 0; i < 5; ++i) *holes[i] = w.findAny(hud::kLicenceHoles[i]);
  s.GOBurned = w.findAny(panels::kBurnedPanel);
  s.rewardBtn = w.findAny(panels::kBurnedWatchVideo);
  s.intrestlBtn = w.findAny(panels::kBurnedRetry);
  s.rewardTxt = componentOf<vm::Text>(w, panels::kBurnedMessage);
  s.StopBtnBlink = w.findAny(hud::kStopBlink);
  s.slider = componentOf<vm::Slider>(w, names::kThrottle);
  s.SaveMe = w.findAny(panels::kSaveMePanel);

  // The listeners keep a copy of this pointer, so the component must outlive the clicks they
  // answer.
  game::SpeedLimit* limits = &s;
  if (auto* brake = componentOf<vm::Button>(w, names::kStopButton))
    brake->onPointerDown.addListener([limits] { limits->StpBtnBlnk(); });
  // Relies on the slider found above, so the lookup has to come first; without a slider no release
  // listener is added.
  if (s.slider) s.slider->onPointerUp.addListener([limits] { limits->Stpblbk(); });
}

}  // namespace scenes
