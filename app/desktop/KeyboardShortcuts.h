#pragma once
// Keyboard shortcuts for desktop players. Each one works the HUD control of that name
// through the engine's pointer path, as a finger would; a control that is not there (or not
// active) makes the key do nothing.
#include <optional>

#include "engine/input/Input.h"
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

  // `repeat`: the key's auto-repeat while held (only the throttle steps again). Each control a
  // key works is a finger of its own, so one key holds the lever while another brakes or steps
  // the throttle; the first takes the primary touch while `mouseHeld` is clear, as a click does.
  void keyDown(vm::Engine& engine, Shortcut s, bool repeat, bool mouseHeld = false);
  void keyUp(vm::Engine& engine, Shortcut s);
  // A held key owns the primary touch: the mouse waits until it is let go.
  bool holdsPointer() const { return holds_[0].has_value(); }
  // Lets go of every held control (focus lost, scene changed).
  void releaseAll(vm::Engine& engine);

 private:
  struct Hold {
    Shortcut key;
    vm::Vec2 point;
  };
  // A touch that no key holds, the primary one only while the mouse does not; -1 if none.
  int freeTouch(bool mouseHeld) const;
  bool holding(Shortcut s) const;
  // Presses the named control and holds it until its key is let go.
  void hold(vm::Engine& engine, Shortcut s, const char* name, bool mouseHeld);
  void tap(vm::Engine& engine, const char* name, bool mouseHeld);
  void letGo(vm::Engine& engine, int touch);

  std::optional<Hold> holds_[vm::kTouchCount];
};

}  // namespace app
