#pragma once

namespace vm {

class Engine;

class Services {
 public:
  explicit Services(Engine& engine) : engine_(engine) {}
  void tick(float unscaledDt);

 private:
  Engine& engine_;
};

}  // namespace vm
