#pragma once

namespace vm {

class Engine;

class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine) : engine_(engine) {}
  void step(float dt);

 private:
  Engine& engine_;
};

}  // namespace vm
