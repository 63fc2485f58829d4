#pragma once
// The speed-limit component of a level scene: the sign, the readout and the warning, the score
// labels, the licence card's holes, the flash and the shutter, the burned and continue panels,
// the second train and its marks. The brake's press hides the stop-button highlight; letting go
// of the throttle hides the speed hint, and the highlight too once the train is slow.
#include "engine/scene/World.h"

namespace game {
class SpeedLimit;
}

namespace scenes {

void wireSpeedLimit(vm::World& world, game::SpeedLimit& limits);

}  // namespace scenes
