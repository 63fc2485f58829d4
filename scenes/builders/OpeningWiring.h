#pragma once
// The opening show's StartCameraAnim on the driving camera, over the shots, the start signal,
// the countdown, the throttle (lowered out of sight so that it rises into place) and the HUD
// it holds back; the pointing hand's animation ends the "GO!" message.
#include "engine/scene/World.h"

namespace scenes {

void wireOpeningShow(vm::World& world, vm::GameObject& camera);

}  // namespace scenes
