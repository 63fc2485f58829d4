/*
 * Builds the animator graph that slides a train model 4.5 m sideways and back, each way in 3
 * seconds. The graph is made once and handed out as a shared read-only controller.
 */
#include "scenes/builders/Animations.h"

#include "engine/anim/AnimationClip.h"
#include "scenes/builders/AnimationNames.h"

namespace scenes {

namespace {

std::shared_ptr<vm::AnimatorController> buildCutSceneTrain() {
  constexpr float kShift = 4.5f;  // metres to the next track
  auto c = std::make_shared<vm::AnimatorController>();
  c->addState("Parked", nullptr);
  auto right = std::make_shared<vm::AnimationClip>(anim::kMoveRight, 3.0f);
  right->positionKey(0, {0, 0, 0}).positionKey(3.0f, {kShift, 0, 0});
  // Starts at the offset where the right move ends, so the two join without a jump.
  auto left = std::make_shared<vm::AnimationClip>(anim::kMoveLeft, 3.0f);
  left->positionKey(0, {kShift, 0, 0}).positionKey(3.0f, {0, 0, 0});
  c->addState(anim::kMoveRight, right);
  c->addState(anim::kMoveLeft, left);
  auto on = [](const char* trigger) { return vm::TransitionConditions{.trigger = trigger}; };
  c->addTransition("Parked", anim::kMoveRight, on(anim::kMoveRight));
  c->addTransition(anim::kMoveRight, anim::kMoveLeft, on(anim::kMoveLeft));
  c->addTransition("Parked", anim::kMoveLeft, on(anim::kMoveLeft));
  return c;
}

}  // namespace

std::shared_ptr<const vm::AnimatorController> cutSceneTrainController() {
  // Built on the first call; later calls return the same graph, so it must hold no per-train
  // state.
  static const auto c = buildCutSceneTrain();
  return c;
}

}  // namespace scenes
