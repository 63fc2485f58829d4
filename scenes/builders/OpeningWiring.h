#pragma once
// The opening show's StartCameraAnim on the driving camera, over the shots, the start signal,
// the countdown, the throttle (lowered out of sight so that it rises into place) and the HUD
// it holds back; the pointing hand's animation ends the "GO!" message.
#include "engine/scene/World.h"

namespace game {
class StartCameraAnim;
}

namespace scenes {

// `show` sits on the driving camera, created before the route controller so that it starts
// first: the leg timer the controller starts then runs through the show.
void wireOpeningShow(vm::World& world, game::StartCameraAnim& show);

}  // namespace scenes
