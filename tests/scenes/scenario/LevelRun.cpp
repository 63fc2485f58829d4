/*
 * Drives one level scene frame by frame from a test, turning named controls into pointer events
 * and reading results back from the live world. Input methods look up an active object, optionally
 * write a script line, queue the pointer events and then call step, which is where the engine
 * advances. A held lever or press spans several calls, so its last point is kept until the
 * matching release. The game's state is partly static, so construction and destruction both reset
 * it.
 */
#include "LevelRun.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioManagerSt.h"
#include "game/audio/AudioManagerTr.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/DigestSettings.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/SpeedLimit.h"
#include "game/speed/TriggerCol.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorCloseTimer.h"
#include "game/station/DoorOpen.h"
#include "game/station/TeddyPickup.h"
#include "game/station/passengerMovement.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Registry.h"
#include "scenes/lines/LineFile.h"
#include "support/GameStatics.h"

namespace scenario {

namespace {

vm::EngineConfig configFor(const vmtest::ScratchDir& dir, std::uint64_t seed) {
  vm::EngineConfig c;
  c.seed = seed;
  c.dataDir = dir.path();
  c.headless = true;
  return c;
}

}  // namespace

// The action is taken in the frame about to be stepped: `sim` takes it in the first frame that
// starts at or after its time, so the time is written a quarter frame early.
void LevelRun::note(const std::string& action) {
  // Callers note an action before stepping, so frames_ is still the index of the frame that will
  // receive it.
  if (!options_.script) return;
  char t[32];
  // With frames_ at 1 and 30 frames a second this writes 0.0250: after frame 0 starts at 0, before
  // frame 1 starts at 0.0333.
  std::snprintf(t, sizeof t, "%.4f ", (static_cast<double>(frames_) - 0.25) * options_.frame);
  options_.script->push_back(t + action);
}

LevelRun::LevelRun(int level, Options options)
    : engine(configFor(scratch, options.seed)),
      line(scenes::lines::loadBuiltinLine(level)),
      options_(std::move(options)) {
  // The reset comes before the mode flags and beforeLoad, so that it cannot wipe what they set for
  // the scene about to load.
  vmtest::resetGameStatics();
  vm::Debug::clear();
  vm::Debug::setEcho(false);
  game::LoadingScreen::isTimerMode = options_.timerMode;
  game::LoadingScreen::isFreeMode = !options_.timerMode;
  scenes::registerAll();
  if (options_.beforeLoad) options_.beforeLoad(engine);
  // Levels follow the menu at scene 0 and the selection at scene 1, so level 1 is scene 2.
  engine.scenes().loadNow(level + 1);
  step();
}

LevelRun::~LevelRun() {
  vmtest::resetGameStatics();
}

void LevelRun::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine.step(options_.frame);
    ++frames_;
    if (options_.afterFrame) options_.afterFrame();
    // A watcher must not add to the list while it runs, since growing the vector would invalidate
    // this loop.
    for (const auto& w : watchers) w();
  }
}

void LevelRun::run(float seconds) {
  // Rounds to the nearest frame: 0.6 s at 30 frames a second is 18 frames, and 0.01 s is none.
  step(static_cast<int>(std::lround(seconds / options_.frame)));
}

// A condition that already holds returns true without stepping a frame.
bool LevelRun::runUntil(const std::function<bool()>& done, float seconds) {
  const int frames = static_cast<int>(std::lround(seconds / options_.frame));
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    step();
  }
  // The loop tests before each step, so the last frame's outcome is tested here.
  return done();
}

vm::GameObject* LevelRun::find(const std::string& name) const {
  return names_.find(name);
}

vm::GameObject* LevelRun::findAny(const std::string& name) const {
  return names_.findAny(name);
}

std::string LevelRun::text(const std::string& name) const {
  vm::GameObject* o = findAny(name);
  auto* t = o ? o->getComponent<vm::Text>() : nullptr;
  return t ? t->text : "<no label " + name + ">";
}

// Round-trips the float.
std::string number(float v) {
  char out[32];
  std::snprintf(out, sizeof out, "%.9g", static_cast<double>(v));
  return out;
}

void LevelRun::dragThrottle(float v) {
  note("throttle " + number(v));
  auto* slider = find(scenes::names::kThrottle)->getComponent<vm::Slider>();
  vm::InputState& in = engine.input();
  // The press lands where the handle stands now, and all three events are queued before the single
  // step.
  in.pointerDown(vm::ui::pointOnSlider(*slider, slider->value()));
  in.pointerMove(vm::ui::pointOnSlider(*slider, v));
  in.pointerUp(vm::ui::pointOnSlider(*slider, v));
  step();
}

void LevelRun::holdLever(float v) {
  note("lever " + number(v));
  auto* bar = find(scenes::names::kSwitchLever)->getComponent<vm::Scrollbar>();
  vm::InputState& in = engine.input();
  // A lever already held is only moved, so successive calls make one continuous drag.
  if (!leverHeld_) in.pointerDown(vm::ui::pointOnScrollbar(*bar, bar->value()));
  leverPoint_ = vm::ui::pointOnScrollbar(*bar, v);
  in.pointerMove(leverPoint_);
  leverHeld_ = true;
  step();
}

void LevelRun::releaseLever() {
  if (!leverHeld_) return;
  note("lever release");
  engine.input().pointerUp(leverPoint_);
  leverHeld_ = false;
  step();
}

void LevelRun::tap(const std::string& name) {
  vm::GameObject* o = find(name);
  if (!o) throw std::logic_error("no active object named " + name);
  // Noted only once the object is found, so a failed tap leaves no line in the script.
  note("tap " + name);
  const vm::Vec2 p = vm::ui::screenPointOf(*o->getComponent<vm::RectTransform>());
  engine.input().pointerDown(p);
  engine.input().pointerUp(p);
  step();
}

void LevelRun::press(const std::string& name) {
  vm::GameObject* o = find(name);
  if (!o) throw std::logic_error("no active object named " + name);
  note("press " + name);
  pressName_ = name;
  // Kept so that release lifts the pointer at the same place, even if the control has since moved
  // or gone.
  pressPoint_ = vm::ui::screenPointOf(*o->getComponent<vm::RectTransform>());
  engine.input().pointerDown(pressPoint_);
  pressing_ = true;
  step();
}

void LevelRun::release() {
  if (!pressing_) return;
  note("release " + pressName_);
  engine.input().pointerUp(pressPoint_);
  pressing_ = false;
  step();
}

bool LevelRun::usable(const std::string& name) const {
  vm::GameObject* o = find(name);
  if (!o) return false;
  auto* control = o->getComponent<vm::Selectable>();
  if (!control || !control->canReact()) return false;
  const vm::Vec2 p = vm::ui::screenPointOf(*control->rectTransform());
  // An active control that can react still fails here when something else is hit first at its
  // centre.
  return engine.ui().raycast(p).selectable == control;
}

float LevelRun::chainage() const {
  vm::GameObject* rig = find(scenes::names::kTrainCamera);
  auto* interp = rig ? rig->getComponent<game::SplineInterpolator>() : nullptr;
  if (!interp) return 0;
  // Takes the share of the track's duration covered so far as a share of its length: 50 of 200 on
  // a 3000 m track gives 750 m.
  return interp->mCurrentTime / scenes::lines::trackDuration(line.track) * line.track.length();
}

}  // namespace scenario
