/*
 * Keeps the run's score and shows its changes on the HUD. judge() is static and only writes shared
 * state and raises RunFlags::isScored; the component's update() notices the flag, slides the
 * change panel in and schedules the toggle that hides it and lowers the flag. The licence card
 * follows the same pattern, driven by SpeedLimit::isLicencePunched.
 */
#include "game/progress/ScoreManager.h"

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/Lookup.h"
#include "game/RunEvents.h"
#include "game/progress/ScreenSlide.h"
#include "game/route/RunFlags.h"
#include "game/speed/SpeedLimit.h"

namespace game {

namespace {

constexpr float kPanelRate = 5;     // change panel approach, per second
constexpr float kLicenceRate = 15;  // licence card approach, per second
constexpr float kShowFor = 2;       // seconds until a pending hide runs

void bind(vm::World& w, vm::GameObject*& field, const char* name) {
  if (!field) field = w.findAny(name);
  if (!field) noteMissing(w, name);
}

// An object that is found but carries no Text is noted as missing too.
void bind(vm::World& w, vm::Text*& field, const char* name) {
  if (field) return;
  if (vm::GameObject* obj = w.findAny(name)) field = obj->getComponent<vm::Text>();
  if (!field) noteMissing(w, name);
}

}  // namespace

void ScoreManager::awake() {
  vm::World& w = gameObject().world();
  bind(w, text, "text");
  bind(w, text2, "text2");
  bind(w, scoreLerpPos, "scoreLerpPos");
  bind(w, resetScoreLerpPos, "resetScoreLerpPos");
  bind(w, scoreText, "scoreText");
  bind(w, GL, "GL");
  bind(w, scoreReason, "scoreReason");
  bind(w, licenceInPos, "licenceInPos");
  bind(w, licenceOutPos, "licenceOutPos");
  bind(w, Licence, "Licence");

  // Only the total starts over: gl, sr and scoreLerp are static and keep the last change until the
  // next judge().
  score = 0;
  if (scoreText) scoreText->setActive(false);
}

// The labels are written before ScoreLerp() shows the panel, so it appears with the current change
// already on it.
void ScoreManager::update() {
  if (text) text->setText(std::to_string(score));
  if (text2) text2->setText(std::to_string(scoreLerp));
  if (GL) GL->setText(gl);
  if (scoreReason) scoreReason->setText(sr);
  ScoreLerp();
  LicenceLerp();
}

void ScoreManager::ScoreLerp() {
  if (!RunFlags::isScored) return;
  if (scoreText) {
    scoreText->setActive(true);
    // At 60 frames a second a step covers 5/60, about 8%, of the way left, so the panel slows as
    // it arrives; a frame of 0.2 s or more lands it at once.
    if (scoreLerpPos) slide::toward(*scoreText, *scoreLerpPos, vm::Time::deltaTime() * kPanelRate);
  }
  invoke(&ScoreManager::toggleScoreLerp, kShowFor);
}

void ScoreManager::LicenceLerp() {
  if (!SpeedLimit::isLicencePunched) return;
  if (Licence && licenceInPos)
    slide::toward(*Licence, *licenceInPos, vm::Time::deltaTime() * kLicenceRate);
  invoke(&ScoreManager::toggleLicenceLerp, kShowFor);
}

void ScoreManager::toggleScoreLerp() {
  if (scoreText) scoreText->setActive(false);
  RunFlags::isScored = false;
  // Put back while hidden, so the next change slides in from the rest position.
  if (scoreText && resetScoreLerpPos) slide::placeAt(*scoreText, *resetScoreLerpPos);
}

void ScoreManager::toggleLicenceLerp() {
  SpeedLimit::isLicencePunched = false;
  if (Licence && licenceOutPos)
    slide::toward(*Licence, *licenceOutPos, vm::Time::deltaTime() * kLicenceRate);
}

void ScoreManager::judge(int amount, std::string_view reason, std::span<vm::Text* const> labels) {
  // Zero counts as a gain. With score 50, an amount of -100 leaves -50, "Lost" and red labels, and
  // scoreLerp keeps the minus sign.
  const bool gain = amount >= 0;
  score += amount;
  scoreLerp = amount;
  gl = gain ? kGained : kLost;
  sr = reason;
  const vm::Color colour = gain ? vm::Color::green() : vm::Color::red();
  for (vm::Text* label : labels)
    if (label) label->color = colour;
  RunFlags::isScored = true;
  announce(RunEvent::Judgement, amount, gl, sr);
}

void ScoreManager::resetStatics() {
  resetScoreState();
}

}  // namespace game
