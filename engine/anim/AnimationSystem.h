#pragma once

namespace vm {

class Engine;

class AnimationSystem {
 public:
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}
  void step(float dt);

 private:
  Engine& engine_;
};

}  // namespace vm
