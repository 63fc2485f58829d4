/*
 * Fills the scene fields of the boarding flow and of the door-close countdown by looking objects
 * up by name. The stop's groups, targets, marks and HUD widgets have to be in the world before the
 * call, since each name is looked up once and a missing object leaves its field null. The
 * countdown is made first because the boarding flow points at its label.
 */
#include "scenes/builders/BoardingWiring.h"

#include "engine/ui/Text.h"
#include "game/station/DoorCloseTimer.h"
#include "game/station/passengerMovement.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Sounds.h"
#include "scenes/builders/StationNames.h"

namespace scenes {

namespace {

// Null both when the object is missing and when it carries no Text.
vm::Text* textOf(const vm::World& w, const char* name) {
  vm::GameObject* o = w.findAny(name);
  return o ? o->getComponent<vm::Text>() : nullptr;
}

}  // namespace

BoardingParts wireBoarding(vm::World& w) {
  BoardingParts parts;
  // Without the label no countdown is made, and closeCountdown stays null in the returned parts.
  if (vm::GameObject* label = w.findAny(hud::kDoorCountdown)) {
    auto& countdown = label->addComponent<game::DoorCloseTimer>();
    countdown.cdTimerText = label->getComponent<vm::Text>();
    parts.closeCountdown = &countdown;
  }

  auto& b = w.create(station::kBoardingFlow).addComponent<game::passengerMovement>();
  auto obj = [&w](const char* name) { return w.findAny(name); };
  b.newPasPos = obj(station::kBoardTarget);
  b.Pas = obj(station::kBoardGroup);
  b.newPasPosOut = obj(station::kAlightTarget);
  b.PasOut = obj(station::kAlightGroup);
  b.passNewPos = obj(station::kPlatformTarget);
  b.UpassNewPos = obj(station::kUnderPlatformTarget);
  b.StPas = obj(station::kPlatformGroup);
  b.UStPas = obj(station::kUnderPlatformGroup);
  b.doorOpenButn = obj(hud::kDoorOpenButton);
  b.doorCloseButn = obj(hud::kDoorCloseButton);
  b.doorBtnHolder = obj(hud::kDoorButtons);
  b.doorBtnHolder1 = obj(hud::kDoorFrame);
  b.xp = textOf(w, hud::kScoreChangeXp);
  b._gl = textOf(w, hud::kScoreGainedLost);
  b.xpcnt = textOf(w, hud::kScoreChangeAmount);
  b.cam = obj(names::kDriverCamera);
  b.scorereason = textOf(w, hud::kScoreReason);
  // The flow takes the label's GameObject, not the timer component, so it is reached through the
  // component just added.
  b.CDTimer = parts.closeCountdown ? &parts.closeCountdown->gameObject() : nullptr;
  b.DOS = soundSource(w, level::kDoorSound);
  b.Baby = obj(station::kChildCarrier);
  b.endpointsvr = obj(station::kStopMarker);
  b.exploded = obj(station::kCheck);
  parts.boarding = &b;
  return parts;
}

}  // namespace scenes
