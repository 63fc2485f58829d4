#pragma once
// The leg timer of a level scene: cTimer's clock, large countdown, time-up panel, throttle,
// brake and continue offer.
#include "engine/scene/World.h"

namespace game {
class cTimer;
}

namespace scenes {

void wireTimer(vm::World& world, game::cTimer& timer);

}  // namespace scenes
