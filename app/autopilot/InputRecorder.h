#pragma once
// Writes what a player does in a window session as a run script that `sim --input` replays to
// the same run. It reads the inputs the front end has queued for a frame, just before that
// frame is stepped, and says them in the script's words: a drag of the throttle or the lever
// as the values it sets frame by frame, a press on a named control by its name (a tap when it
// goes down and up in one frame), the back key, typed text, and any other touch as a point on
// the reference canvas. Pointer moves off the controls (looking around) are not kept: they
// change the view, not the run.
#include <string>

#include "app/headless/RunScriptWriter.h"
#include "engine/math/Math.h"

namespace vm {
class Engine;
class GameObject;
}  // namespace vm

namespace app::autopilot {

class InputRecorder {
 public:
  explicit InputRecorder(RunScriptWriter& out) : out_(out) {}

  // The inputs queued for the frame about to be stepped; `t` is its script time.
  void frame(vm::Engine& engine, double t);
  // The front end lets go of everything (the window lost the focus).
  void letGo(double t);

 private:
  enum class Hold { None, Throttle, Lever, Control, Free };
  void down(vm::Engine& engine, vm::Vec2 p, double t);
  void move(vm::Engine& engine, vm::Vec2 p);
  void up(vm::Engine& engine, vm::Vec2 p, double t);
  void flushDrag(vm::Engine& engine, double t);
  void add(ActionKind kind, double t, std::string text = {}, float value = 0, vm::Vec2 at = {0, 0});

  RunScriptWriter& out_;
  Hold hold_ = Hold::None;
  std::string control_;  // the named control held
  vm::GameObject* held_ = nullptr;
  size_t pressIndex_ = 0;  // where its press was written
  double pressedAt_ = -1;
  vm::Vec2 dragTo_{0};    // last pointer point of this frame's drag
  bool dragged_ = false;  // the throttle or lever moved this frame
  vm::Vec2 last_{0};
};

}  // namespace app::autopilot
