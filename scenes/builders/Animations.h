#pragma once
// Animation graphs of the scene figures, built once per process and shared by their
// animators. Every trigger the game fires on a figure exists on that figure's graph; the
// child's clips carry the events of the toy incident at fixed times.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace scenes {

// Where the child's events fall, in seconds from the start of their clip.
struct ChildClipTimes {
  static constexpr float kTurn = 1.0f;  // BabyTurnCompleted at its end
  static constexpr float kPickUp = 2.0f;
  static constexpr float kToyInHand = 0.6f;  // enableDisableTeddy
  static constexpr float kStoodUp = 1.2f;    // UpCompleted
  static constexpr float kToyRuns = 1.5f;    // runWithTeddy
  static constexpr float kRunsBack = 1.9f;   // BabyReturn
};

// Standing by default; each walk trigger starts its walk, the stop triggers stand.
std::shared_ptr<const vm::AnimatorController> passengerController();
std::shared_ptr<const vm::AnimatorController> childController();
std::shared_ptr<const vm::AnimatorController> toyController();
// Parked by default; "MoveRight" and "MoveLeft" slide the model sideways and back.
std::shared_ptr<const vm::AnimatorController> cutSceneTrainController();

}  // namespace scenes
