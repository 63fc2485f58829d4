#pragma once

namespace vm {

class Engine;

class InputState {
 public:
  explicit InputState(Engine& engine) : engine_(engine) {}
  void beginFrame();
  void endFrame();

 private:
  Engine& engine_;
};

}  // namespace vm
