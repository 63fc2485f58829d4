/*
 * Hands the opening show its cameras, HUD objects, sounds and lamp sprites, then puts the scene
 * into the show's starting state. References come from lookups by name, so the HUD, the shots and
 * the sounds must exist beforehand. The last two steps change the scene: the throttle is lowered,
 * and the pointing hand gets a relay that calls back into the show.
 */
#include "scenes/builders/OpeningWiring.h"

#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/speed/StartCameraAnim.h"
#include "scenes/builders/AnimationEventRelay.h"
#include "scenes/builders/Finder.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Sounds.h"

namespace scenes {

namespace {

constexpr float kBelowScreen = 600;  // how far down the throttle waits for its rise

}  // namespace

void wireOpeningShow(vm::World& w, game::StartCameraAnim& s) {
  const Finder f{w};
  vm::GameObject& camera = s.gameObject();
  s.camAnim1 = f.obj(level::kShowShots[0]);
  s.camAnim2 = f.obj(level::kShowShots[1]);
  s.camAnim3 = f.obj(level::kShowShots[2]);
  s.camOrignalPos = f.obj(level::kShowDriverView);
  s.AccBarPos = f.obj(hud::kThrottleHome);
  s.MainCam = &camera;
  s.slider = f.get<vm::Slider>(names::kThrottle);
  s.Green = f.obj(hud::kSignalGreen);
  s.Red = f.obj(hud::kSignalRed);
  s.Yellow = f.obj(hud::kSignalYellow);
  s.KeepEye = f.obj(hud::kKeepEye);
  s.NextSt = f.obj(hud::kNextStation);
  s.DL = f.obj(hud::kDriverPanel);
  s.timer1 = f.obj(hud::kTimerPanel);
  s.timer2 = f.get<vm::Text>(hud::kTimerStandby);
  s.canvas = f.obj(names::kCanvas);
  s.beep = soundSource(w, "beep");
  s.whoosh = soundSource(w, "whoosh");
  s.StationAmb = soundSource(w, "stationAmb");
  // Pointers to the five separate fields let one loop fill them in order, so kCountdownSteps[0]
  // goes to c1 and kCountdownSteps[4] to c5.
  vm::GameObject** steps[] = {&s.c1, &s.c2, &s.c3, &s.c4, &s.c5};
  for (int i = 0; i < 5; ++i) *steps[i] = f.obj(hud::kCountdownSteps[i]);
  s.go = f.get<vm::Text>(hud::kSignalMessage);
  s.red = hud::kLampRedSprite;
  s.green = hud::kLampGreenSprite;
  s.SignalLight = f.obj(hud::kSignalLamp);
  s.handAnimation = f.obj(hud::kThrottleHand);

  // The shift is relative: a throttle at y 40 would go to -560, and wiring twice would lower it by
  // 1200.
  if (s.slider)
    if (auto* rt = s.slider->gameObject().getComponent<vm::RectTransform>())
      rt->anchoredPosition.y -= kBelowScreen;
  if (s.handAnimation) {
    auto& relay = s.handAnimation->addComponent<AnimationEventRelay>();
    relay.event = hud::kHideGoEvent;
    game::StartCameraAnim* show = &s;
    relay.handler = [show] { show->hideGo(); };
  }
}

}  // namespace scenes
