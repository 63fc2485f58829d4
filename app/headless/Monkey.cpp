/*
 * Plays at random through the engine's input state and throws when the game breaks a rule. act()
 * runs at the start of a frame: it carries on a held gesture or, once the pause is over, has
 * start() draw a new one. check() runs after the frame and compares speed, score, readout and
 * train position with what they should be. All the draws come from one generator, so a seed
 * repeats its choices as long as the game shows the same screens.
 */
#include "app/headless/Monkey.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/record/EventList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/RunEvents.h"
#include "game/progress/ScoreManager.h"
#include "game/route/MainGamePlay.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Names.h"

namespace app {

namespace {

// Metres the rig may stand off the point its path time gives (float error over kilometres).
constexpr float kOffSpline = 0.5f;

// The controls a finger could work now, in creation order.
std::vector<const vm::RectTransform*> controls(vm::Engine& engine) {
  // The pointers refer to components of live objects, so the list is built afresh for each gesture
  // and not kept.
  std::vector<const vm::RectTransform*> out;
  for (const auto& obj : engine.world().objects()) {
    if (obj->isDestroyed() || !obj->activeInHierarchy()) continue;
    auto* s = obj->getComponent<vm::Selectable>();
    auto* rt = obj->getComponent<vm::RectTransform>();
    if (s && rt && s->canReact()) out.push_back(rt);
  }
  return out;
}

bool finite(vm::Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : seed_(seed), rng_(seed) {}

double Monkey::uniform(double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng_);
}

void Monkey::start(vm::Engine& engine, double now) {
  vm::InputState& in = engine.input();
  const auto list = controls(engine);
  const vm::Rect screen{0, 0, static_cast<float>(vm::Screen::width()),
                        static_cast<float>(vm::Screen::height())};
  auto somewhere = [&](const vm::Rect& r) {
    return vm::Vec2{static_cast<float>(uniform(r.xMin(), r.xMax())),
                    static_cast<float>(uniform(r.yMin(), r.yMax()))};
  };
  // One draw picks the gesture. With controls on screen, 0.2 taps one and 0.5 holds one; without
  // any, both fall through to the next branch and tap a random spot.
  const double roll = uniform(0, 1);
  if (roll < 0.75 && !list.empty()) {
    // A control: tapped, or held (and dragged across it, as a slider or lever is).
    const vm::RectTransform& c =
        *list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng_)];
    const vm::Rect r = c.screenRect();
    at_ = r.center();
    in.pointerDown(at_);
    if (roll < 0.35) {
      in.pointerUp(at_);
      return;
    }
    // Only the press happens now. The following act() calls move the pointer from the control's
    // centre to `to_` and let it go at `until_`.
    held_ = Held::Pointer;
    to_ = somewhere(r);
    from_ = now;
    until_ = now + uniform(0.2, 3.0);
  } else if (roll < 0.85) {
    at_ = somewhere(screen);
    in.pointerDown(at_);
    in.pointerUp(at_);
  } else if (roll < 0.95) {
    in.keyDown(vm::Key::Back);
    held_ = Held::BackKey;
    until_ = now + uniform(0.05, 0.5);
  } else {
    // Types one to eight characters, then presses Backspace or Return with equal chance, as the
    // roll lies in 0.95 to 1 and is split at 0.975.
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz ";
    std::string text;
    for (int n = std::uniform_int_distribution<int>(1, 8)(rng_); n > 0; --n)
      text += kLetters[std::uniform_int_distribution<size_t>(0, kLetters.size() - 1)(rng_)];
    in.typeText(text);
    in.keyDown(roll < 0.975 ? vm::Key::Backspace : vm::Key::Return);
  }
}

// A gesture under way takes the whole call, so a new one cannot start before the pointer or the
// back key is released.
void Monkey::act(vm::Engine& engine, double now) {
  vm::InputState& in = engine.input();
  switch (held_) {
    case Held::Pointer: {
      // The share of the drag that is done: from 10 s to 12 s, at 10.5 s it is 0.25. It is capped
      // at 1 because a frame can land after the end, so the release falls on `to_`.
      const double k = until_ > from_ ? std::min(1.0, (now - from_) / (until_ - from_)) : 1.0;
      const vm::Vec2 p = at_ + (to_ - at_) * static_cast<float>(k);
      if (now >= until_) {
        in.pointerUp(p);
        held_ = Held::Nothing;
      } else {
        in.pointerMove(p);
      }
      return;
    }
    case Held::BackKey:
      if (now >= until_) {
        in.keyUp(vm::Key::Back);
        held_ = Held::Nothing;
      }
      return;
    case Held::Nothing:
      break;
  }
  if (now < nextAction_) return;
  start(engine, now);
  // The pause counts from the start of the gesture, not its end. After a 3 s hold with a 0.5 s
  // pause, the next gesture begins on the frame after the release.
  nextAction_ = now + uniform(0.3, 2.0);
}

void Monkey::check(vm::Engine& engine, long frame) {
  // Only builds the exception; the throw stands at each place of use.
  auto fail = [&](const std::string& what) {
    return MonkeyFailure("monkey " + std::to_string(seed_) + ", frame " + std::to_string(frame) +
                         ": " + what);
  };
  using game::GameManagerAD;
  if (!std::isfinite(GameManagerAD::tLerp) || !std::isfinite(GameManagerAD::speed))
    throw fail("the speed is not a number");

  // The judgements announced since the last frame join the running sum.
  const auto& events = engine.events().events();
  // `judged_` keeps its place between frames, so each event is added once. This needs an event
  // list that only grows.
  for (; judged_ < events.size(); ++judged_)
    if (events[judged_].kind == static_cast<std::int32_t>(game::RunEvent::Judgement))
      judgementSum_ += events[judged_].amount;
  if (judgementSum_ != game::ScoreManager::score)
    throw fail("score " + std::to_string(game::ScoreManager::score) + " but judgements add to " +
               std::to_string(judgementSum_));

  if (vm::GameObject* speedo = engine.world().find(scenes::names::kSpeedometer)) {
    auto* text = speedo->getComponent<vm::Text>();
    const std::string& s = text ? text->text : std::string();
    // The whole text must be a number from 0 to 100: "57" passes, while "57 km" fails because
    // parsing stops at the space. An empty readout is accepted.
    int kmh = -1;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), kmh);
    if (!s.empty() && (ec != std::errc{} || end != s.data() + s.size() || kmh < 0 || kmh > 100))
      throw fail("the readout shows '" + s + "'");
  }

  vm::GameObject* rig = engine.world().find(scenes::names::kTrainCamera);
  // Scenes without the train's camera have no position to check.
  if (!rig) return;
  const vm::Vec3 at = rig->transform().position();
  if (!finite(at)) throw fail("the train is nowhere (its position is not a number)");
  auto* interp = rig->getComponent<game::SplineInterpolator>();
  using game::MainGamePlay;
  // While one of these flags is set the train may leave its path, so only the test for a finite
  // position applies.
  const bool derailing = MainGamePlay::Explode || MainGamePlay::isNotTrackChanged ||
                         MainGamePlay::isNotTrackChangedNew;
  const bool onPath =
      interp && interp->mNodes.size() > 1 && (interp->mState == "Once" || interp->mState == "Loop");
  if (onPath && !derailing) {
    const vm::Vec3 want = interp->GetHermiteAtTime(interp->mCurrentTime);
    const float off = vm::math::distance(at, want);
    // Written as a negated <= so that a distance that is not a number fails as well.
    if (!(off <= kOffSpline))
      throw fail("the train stands " + std::to_string(off) + " m off its track");
  }
}

}  // namespace app
