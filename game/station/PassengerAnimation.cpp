/*
 * Turns the station-stop flags into animator triggers. `start` resolves the figures and their
 * animators, and `update` then picks constant trigger tables for the overground or underground
 * case and sends them through `fire`. Nothing remembers what was sent last, so the same triggers
 * go out again on every frame the flags hold. The child is handled apart, in `child`, because its
 * triggers also depend on the toy event, and it is driven only from the overground branch.
 */
#include "game/station/PassengerAnimation.h"

#include <array>
#include <span>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/route/RunFlags.h"
#include "game/station/AnimationNames.h"
#include "game/station/ChildEventFlags.h"
#include "game/station/StationMotion.h"
#include "game/station/StationNames.h"
#include "game/station/ToyFlags.h"

namespace game {

namespace {

using PA = PassengerAnimation;
using Anim = vm::Animator* PA::*;

// Ties a scene name to the two members `start` fills, so a new figure needs a row here as well as
// its fields.
struct Figure {
  std::string_view name;
  vm::GameObject* PA::*object;
  Anim anim;
};
constexpr std::array<Figure, 16> kFigures = {{
    {names::kBoardFigures[0], &PA::Male2In, &PA::animMale2In},
    {names::kBoardFigures[1], &PA::Female3In, &PA::animFemale3In},
    {names::kBoardFigures[2], &PA::Male5In, &PA::animMale5In},
    {names::kUnderBoardFigures[0], &PA::UMale2In, &PA::animUMale2In},
    {names::kUnderBoardFigures[1], &PA::UFemale3In, &PA::animUFemale3In},
    {names::kUnderBoardFigures[2], &PA::UMale5In, &PA::animUMale5In},
    {names::kAlightFigures[0], &PA::Female2Out, &PA::animFemale2Out},
    {names::kAlightFigures[1], &PA::Female5Out, &PA::animFemale5Out},
    {names::kAlightFigures[2], &PA::Male1Out, &PA::animMale1Out},
    {names::kPlatformFigures[0], &PA::Male2St, &PA::animMale2St},
    {names::kPlatformFigures[1], &PA::Female4St, &PA::animFemale4St},
    {names::kPlatformFigures[2], &PA::Male3St, &PA::animMale3St},
    {names::kUnderPlatformFigures[0], &PA::USTMale2, &PA::animUSTMale2},
    {names::kUnderPlatformFigures[1], &PA::USTFemale3, &PA::animUSTFemale3},
    {names::kUnderPlatformFigures[2], &PA::USTMale5, &PA::animUSTMale5},
    {names::kChild, &PA::Baby, &PA::BabyAnim},
}};

// One trigger on one figure.
struct Fire {
  Anim anim;
  std::string_view trigger;
};
using namespace anim;
// Covers the alighting and the boarding figures at once, since one flag starts both; stopping them
// is split over two tables because each group stops on its own condition.
constexpr Fire kWalkOutside[] = {
    {&PA::animFemale2Out, kStartWalkFemaleCase}, {&PA::animFemale5Out, kStartWalkFemaleTexting},
    {&PA::animMale1Out, kStartWalkMale},         {&PA::animMale2In, kStartWalkMaleCase},
    {&PA::animFemale3In, kStartWalkFemale},      {&PA::animMale5In, kStartWalkMale},
};
constexpr Fire kStopBoardingOutside[] = {{&PA::animMale2In, kStopMale},
                                         {&PA::animFemale3In, kStopFemale},
                                         {&PA::animMale5In, kStopMale}};
constexpr Fire kStopAlighting[] = {{&PA::animFemale2Out, kStopFemale},
                                   {&PA::animFemale5Out, kStopFemale},
                                   {&PA::animMale1Out, kStopMale}};
constexpr Fire kWalkPlatform[] = {{&PA::animMale2St, kStartWalkMaleCase},
                                  {&PA::animFemale4St, kStartWalkFemaleTexting},
                                  {&PA::animMale3St, kStartWalkMale}};
constexpr Fire kStopPlatform[] = {{&PA::animMale2St, kStopMale},
                                  {&PA::animFemale4St, kStopFemale},
                                  {&PA::animMale3St, kStopMale}};
constexpr Fire kWalkPlatformUnder[] = {{&PA::animUSTMale2, kStartWalkMaleCase},
                                       {&PA::animUSTFemale3, kStartWalkFemale},
                                       {&PA::animUSTMale5, kStartWalkMale}};
constexpr Fire kStopPlatformUnder[] = {{&PA::animUSTMale2, kStopMale},
                                       {&PA::animUSTFemale3, kStopFemale},
                                       {&PA::animUSTMale5, kStopMale}};
constexpr Fire kWalkUnder[] = {
    {&PA::animUMale2In, kStartWalkMaleCase},
    {&PA::animUFemale3In, kStartWalkFemale},
    {&PA::animUMale5In, kStartWalkMale},
    {&PA::animFemale2Out, kStartWalkFemaleCase},
    {&PA::animFemale5Out, kStartWalkFemaleTexting},
    {&PA::animMale1Out, kStartWalkMale},
};
constexpr Fire kStopBoardingUnder[] = {{&PA::animUMale2In, kStopMale},
                                       {&PA::animUFemale3In, kStopFemale},
                                       {&PA::animUMale5In, kStopMale}};

// A figure without an animator is skipped, so a scene may lack some figures and the rest still
// play.
void fire(PA& pa, std::span<const Fire> fires) {
  for (const Fire& f : fires)
    if (vm::Animator* a = pa.*f.anim) a->setTrigger(f.trigger);
}
void fire(vm::Animator* a, std::string_view trigger) {
  if (a) a->setTrigger(trigger);
}

}  // namespace

void PassengerAnimation::start() {
  const vm::World& w = gameObject().world();
  for (const Figure& f : kFigures) {
    vm::GameObject*& obj = this->*f.object;
    obj = station::findOr(w, f.name, obj);
    // Replaces any animator set beforehand, and a figure that was not found gets null, which
    // `fire` skips.
    this->*f.anim = obj ? obj->getComponent<vm::Animator>() : nullptr;
  }
  // The toy has no row in `kFigures`, so no name lookup replaces the object held in `Teddy`.
  TeddyAnim = Teddy ? Teddy->getComponent<vm::Animator>() : nullptr;
}

void PassengerAnimation::update() {
  if (RunFlags::Explode) return;  // a derailed scene keeps every pose
  const bool under = RunFlags::isUnderground;

  if (!under) {
    if (RunFlags::isAnimOutside) {
      fire(*this, kWalkOutside);
      child(true);
    } else {
      // At the last station the boarders and the child keep what they play.
      if (!RunFlags::islastpas) {
        fire(*this, kStopBoardingOutside);
        child(false);
      }
      // Not tied to `islastpas`: the alighting figures stop at the last station too, once
      // `isPasAnim` is clear.
      if (!RunFlags::isPasAnim) fire(*this, kStopAlighting);
    }
    // The platform group has its own flag, so it can walk while the boarders stand, and it gets
    // either a walk or a stop trigger every frame.
    fire(*this, RunFlags::isAnimOutsideSt ? std::span<const Fire>(kWalkPlatform)
                                          : std::span<const Fire>(kStopPlatform));
  } else {
    fire(*this, RunFlags::isAnimUnderSt ? std::span<const Fire>(kWalkPlatformUnder)
                                        : std::span<const Fire>(kStopPlatformUnder));
    // When `isAnimUnder` clears, only the boarders stop here; the alighting figures wait for
    // `isUnderOutStop`, which `passengerMovement::doorCloseBtn1` sets.
    fire(*this, RunFlags::isAnimUnder ? std::span<const Fire>(kWalkUnder)
                                      : std::span<const Fire>(kStopBoardingUnder));
    if (RunFlags::isUnderOutStop) fire(*this, kStopAlighting);
  }
}

// The child, and whether its carried toy shows: during the event only once picked up,
// otherwise until it is.
void PassengerAnimation::child(bool walking) {
  // Read before `setActive` below, so a toy that becomes active in this call gets its first
  // trigger on the next one.
  const bool toyShown = Teddy && Teddy->activeSelf();
  if (ChildEventFlags::isfunnyStart) {
    if (walking) {
      fire(BabyAnim, anim::kBabyWalk);
      // While `isfunny` is set, the turn trigger follows the walk trigger in the same frame;
      // `TeddyPickup` clears that flag when the child reaches the toy.
      if (ChildEventFlags::isfunny) fire(BabyAnim, anim::kBabyTurn);
    } else {
      fire(BabyAnim, anim::kBabyIdle);
      // Standing during the event leaves the toy's visibility as it was.
      return;
    }
    if (Teddy) Teddy->setActive(ToyFlags::isPick);
    return;
  }
  if (walking) {
    fire(BabyAnim, anim::kStartBabyWalkWithTeddy);
    if (toyShown) fire(TeddyAnim, anim::kTeddyWalk);
  } else {
    fire(BabyAnim, anim::kBabyWithTeddyIdle);
    if (toyShown) fire(TeddyAnim, anim::kTeddyIdle);
  }
  if (Teddy) Teddy->setActive(!ToyFlags::isPick);
}

}  // namespace game
