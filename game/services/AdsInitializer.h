#pragma once
// Kept for the scenes that carry it; the ad service starts with VexaAdvertisement.
#include "engine/scene/Behaviour.h"

namespace game {

class AdsInitializer : public vm::Behaviour {};

}  // namespace game
