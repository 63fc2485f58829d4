/*
 * Plays the opening as a chain of timed calls, each step scheduling what follows, while update
 * performs the movements that the steps switch on. Counted from start, the shots come at 1.5, 3
 * and 4.5 s, the glide at 6 s, the throttle's rise at 7.5 s, yellow at 12.5 s and green at 17.5 s.
 * start locks the controls and StopCamLerp unlocks them, so breaking the chain leaves the player
 * without throttle or HUD touches.
 */
#include "game/speed/StartCameraAnim.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/ButtonsFlags.h"
#include "game/frontend/MainMenuFlags.h"
#include "game/frontend/MoveCamera.h"
#include "game/progress/ScreenSlide.h"
#include "game/progress/cTimer.h"
#include "game/route/RouteControls.h"

namespace game {

namespace {

using route::setClicks;
using route::setInteractable;
using route::show;

constexpr std::string_view kWaitForGreen = "Wait for Green Signal!";
constexpr std::string_view kGetReady = "Get Ready!";
constexpr std::string_view kGo = "GO! GO! GO!";

void play(vm::AudioSource* s) {
  if (s) s->play();
}

void say(vm::Text* label, std::string_view s) {
  if (label) label->setText(s);
}

}  // namespace

StartCameraAnim::~StartCameraAnim() {
  // gliding_ limits this to a glide that this show began; a camAnimlerp set by other code is left
  // alone.
  if (gliding_) camAnimlerp = false;
}

void StartCameraAnim::start() {
  setInteractable(slider, false);
  invoke(&StartCameraAnim::Cam1, kStep);
  for (Object o : {Green, Yellow, KeepEye, NextSt, DL}) show(o, false);
  if (cTimer* t = cTimer::onMainCamera(gameObject().world())) t->stop = true;
  show(timer1, false);
  if (auto* look = gameObject().getComponent<MoveCamera>()) look->enabled = false;
  setClicks(canvas, false);
  show(c1, true);
  setLight(red);
  show(handAnimation, false);
}

void StartCameraAnim::update() {
  const float dt = vm::Time::deltaTime();
  if (camAnimlerp && MainCam && camOrignalPos) {
    vm::Transform& cam = MainCam->transform();
    const vm::Transform& to = camOrignalPos->transform();
    // Moves by a share of what is left, so the camera eases in: a 0.02 s frame covers 0.01 of the
    // remaining distance and 0.02 of the remaining turn. The caps at 1 stop a long frame from
    // overshooting.
    cam.setPosition(vm::math::lerp(cam.position(), to.position(), std::min(1.0f, dt * kGlideRate)));
    cam.setRotation(vm::math::slerp(cam.rotation(), to.rotation(), std::min(1.0f, dt * kTurnRate)));
  }
  if (AccBarUp && slider && AccBarPos)
    slide::toward(slider->gameObject(), *AccBarPos, dt * kRiseRate);
}

// With no camera or no mark the cut is skipped, but the beep and the countdown step still happen,
// so the show keeps its timing.
void StartCameraAnim::shot(Object at, float x, float y, Object hide, Object next) {
  if (MainCam && at) {
    MainCam->transform().setPosition(at->transform().position());
    MainCam->transform().setLocalEulerAngles({x, y, 0});
  }
  play(beep);
  show(hide, false);
  show(next, true);
}

void StartCameraAnim::Cam1() {
  shot(camAnim1, 18.83859f, 23.33159f, c1, c2);
  invoke(&StartCameraAnim::Cam2, kStep);
}

void StartCameraAnim::Cam2() {
  shot(camAnim2, 19.86993f, 329.1871f, c2, c3);
  invoke(&StartCameraAnim::Cam3, kStep);
}

void StartCameraAnim::Cam3() {
  shot(camAnim3, 17.97919f, 343.2819f, c3, c4);
  invoke(&StartCameraAnim::CamLerp, kStep);
}

void StartCameraAnim::CamLerp() {
  camAnimlerp = true;
  gliding_ = true;
  invoke(&StartCameraAnim::CamLerp1, kStep);
  play(whoosh);
  play(beep);
  show(c4, false);
  show(c5, true);
}

void StartCameraAnim::CamLerp1() {
  // Both delays run from this moment, so yellow comes 5 s before green although it is scheduled
  // second.
  invoke(&StartCameraAnim::StopCamLerp, kToGreen);
  invoke(&StartCameraAnim::yellowLight, kToYellow);
  AccBarUp = true;
  show(c5, false);
  if (go) go->gameObject().setActive(true);
  say(go, kWaitForGreen);
  // Leaves the method when there is no ambience source, so steps that do not depend on it belong
  // above this line.
  if (!StationAmb) return;
  if (MainMenuFlags::isSound) {
    StationAmb->play();
    StationAmb->volume = kAmbienceVolume;
  } else {
    StationAmb->stop();
    StationAmb->volume = 0;
  }
}

void StartCameraAnim::yellowLight() {
  show(Yellow, true);
  show(Red, false);
  say(go, kGetReady);
}

// Ends both movements before handing over: with AccBarUp or camAnimlerp still set, update would go
// on moving the throttle and the camera during play.
void StartCameraAnim::StopCamLerp() {
  camAnimlerp = false;
  gliding_ = false;
  setInteractable(slider, true);
  show(Green, true);
  show(Yellow, false);
  for (Object o : {KeepEye, NextSt, DL, timer1}) show(o, true);
  if (timer2) timer2->gameObject().setActive(false);
  AccBarUp = false;
  if (auto* look = gameObject().getComponent<MoveCamera>()) look->enabled = true;
  setClicks(canvas, true);
  say(go, kGo);
  setLight(green);
  show(handAnimation, true);
  if (handAnimation)
    if (auto* a = handAnimation->getComponent<vm::Animator>()) a->enabled = true;
  ButtonsFlags::isCamCountAnim = false;
}

// Takes down the message and the pointing hand that StopCamLerp left on screen.
void StartCameraAnim::hideGo() {
  if (go) go->gameObject().setActive(false);
  show(handAnimation, false);
  if (handAnimation)
    if (auto* a = handAnimation->getComponent<vm::Animator>()) a->enabled = false;
}

void StartCameraAnim::setLight(const std::string& sprite) {
  if (!SignalLight) return;
  if (auto* img = SignalLight->getComponent<vm::Image>()) img->sprite = sprite;
}

}  // namespace game
