#pragma once
// The second half of a station stop in a level scene: the boarding flow (passengerMovement,
// on its own holder) over the groups, their targets and the door buttons, and the door-close
// countdown on its HUD label.
#include "engine/scene/World.h"

namespace game {
class DoorCloseTimer;
class passengerMovement;
}  // namespace game

namespace scenes {

struct BoardingParts {
  game::passengerMovement* boarding = nullptr;
  game::DoorCloseTimer* closeCountdown = nullptr;
};

BoardingParts wireBoarding(vm::World& world);

}  // namespace scenes
