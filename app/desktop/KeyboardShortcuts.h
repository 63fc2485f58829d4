#pragma once
// Keyboard shortcuts for desktop players. Each one works the HUD control of that name
// through the engine's pointer path, as a finger would; a control that is not there (or not
// active) makes the key do nothing.
#include <optional>

#include "engine/math/Math.h"

namespace vm {
class Engine;
}

namespace app {

enum class Shortcut {
  ThrottleUp,    // Up, W: one step up
  ThrottleDown,  // Down, S: one step down
  Brake,         // Space: the stop button, held while the key is
  LeverLeft,     // A, Left: the lever held at its low end
  LeverRight,    // D, Right: the lever held at its high end
  Horn,          // H: the horn button, held while the key is
  Camera,        // C
  DoorOpen,      // O
  DoorClose,     // K
  Pause,         // P: pause, or resume when paused
};

class KeyboardShortcuts {
 public:
  static constexpr float kThrottleStep = 0.1f;  // of the throttle's range

  // `repeat`: the key's auto-repeat while held (only the throttle steps again).
  void keyDown(vm::Engine& engine, Shortcut s, bool repeat);
  void keyUp(vm::Engine& engine, Shortcut s);
  // A held key owns the pointer: the mouse waits until it is let go.
  bool holdsPointer() const { return held_.has_value(); }
  // Lets go of a held control (focus lost, scene changed).
  void releaseAll(vm::Engine& engine);

 private:
  struct Hold {
    Shortcut key;
    vm::Vec2 point;
  };
  // Presses the named control and holds it until its key is let go.
  void hold(vm::Engine& engine, Shortcut s, const char* name);

  std::optional<Hold> held_;
};

}  // namespace app
