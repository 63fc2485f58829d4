#pragma once
// The one graph only the scenes have: the cut-scene train's. The figures' graphs (child, toy,
// adults) are game/station/ChildAnimations.h, whose components fire their triggers.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace scenes {

// Parked by default; "MoveRight" and "MoveLeft" slide the model sideways and back.
std::shared_ptr<const vm::AnimatorController> cutSceneTrainController();

}  // namespace scenes
