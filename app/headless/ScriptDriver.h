#pragma once
#include <vector>

#include "app/headless/RunScript.h"
#include "engine/math/Math.h"

namespace vm {
class Engine;
}

namespace app {

// Plays a run script into an engine through the same pointer and key path as a person.
class ScriptDriver {
 public:
  ScriptDriver(std::vector<ScriptAction> actions, std::string fileName);

  // Queues every action due by `unscaledTime` (seconds since the scene started) for the next
  // frame. Throws ScriptError when an action names an object that is not there.
  void apply(vm::Engine& engine, double unscaledTime);
  bool finished() const { return next_ >= actions_.size(); }
  // Plays one action now, as a line of the script would (the autopilot's hands).
  void perform(vm::Engine& engine, const ScriptAction& a) { run(engine, a); }
  bool leverHeld() const { return leverHeld_; }

 private:
  void run(vm::Engine& engine, const ScriptAction& a);

  std::vector<ScriptAction> actions_;
  std::string fileName_;
  size_t next_ = 0;
  vm::Vec2 leverPoint_{0};
  bool leverHeld_ = false;
};

}  // namespace app
