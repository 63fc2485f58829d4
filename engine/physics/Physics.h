#pragma once

namespace vm {

class Engine;

class Physics {
 public:
  explicit Physics(Engine& engine) : engine_(engine) {}
  void step();

 private:
  Engine& engine_;
};

}  // namespace vm
