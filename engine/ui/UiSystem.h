#pragma once

namespace vm {

class Engine;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}
  void processPointer();

 private:
  Engine& engine_;
};

}  // namespace vm
