#pragma once
// The route controller's scene-set fields in a level scene: the HUD controls, the result
// panels, the camera poses, the stop markers, the passengers' and the toy's objects, the
// signal lamps and the train models, then its control bindings. Runs once everything it
// points at is built.
#include "engine/scene/World.h"

namespace game {
class DoorCloseTimer;
class MainGamePlay;
class passengerMovement;
}  // namespace game

namespace scenes {

struct RouteWiringParts {
  game::passengerMovement* boarding = nullptr;  // takes the door-close press
  game::DoorCloseTimer* closeCountdown = nullptr;
  // The level (1 to 4): it chooses the derailment explanation.
  int level = 0;
  float closeCountdownSeconds = 5;  // from the open press until the boarders are in
};

// The level whose derailments are explained by the works' speed limit (its first switch point
// ends at the works' own dead end); on the others the panel says the switch was missed.
inline constexpr int kWorkSiteExplainedLevel = 1;

void wireRoute(vm::World& world, game::MainGamePlay& route, const RouteWiringParts& parts);

}  // namespace scenes
