#pragma once
#include <vector>

namespace vm {

class Engine;
class Animator;
struct AnimationEventKey;

// Moves every enabled animator on an active object, once per frame after the updates, in
// the order the animators were attached.
class AnimationSystem {
 public:
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // `dt` is game time: nothing moves at time scale 0.
  void step(float dt);

  void add(Animator& a);
  void remove(Animator& a);
  std::size_t animatorCount() const;

 private:
  void deliver(Animator& a);

  Engine& engine_;
  std::vector<Animator*> animators_;  // null where one left during a step
  std::vector<const AnimationEventKey*> events_;
  bool stepping_ = false;
  bool hasGaps_ = false;
};

}  // namespace vm
