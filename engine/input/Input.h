#pragma once
// Pointer, keyboard and text input. The front end (or a run script) queues events between
// frames; beginFrame() applies them in order and the static Input facade reads the result.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace vm {

class Engine;

enum class Key {
  Back,
  Up,
  Down,
  Left,
  Right,
  W,
  S,
  A,
  D,
  Space,
  H,
  C,
  O,
  K,
  P,
  Return,
  Backspace,
  F11
};
inline constexpr int kKeyCount = static_cast<int>(Key::F11) + 1;
// Touch 0 is the primary touch (the mouse, a script, the game's pointer reads); the others are
// further fingers, which only the UI sees: a control held by one while another is held.
inline constexpr int kTouchCount = 4;

enum class InputEventType : std::uint8_t {
  PointerDown,
  PointerMove,
  PointerUp,
  KeyDown,
  KeyUp,
  Text
};

// One event of a frame. Text events refer to a slice of the frame's text (InputState::textOf).
struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  Key key = Key::Back;
  Vec2 position{0};  // screen px, pointer events only
  std::uint32_t textBegin = 0;
  std::uint32_t textLength = 0;
  // A pointer-up that lets go without a click (focus lost): the held control is released.
  bool cancelled = false;
  std::uint8_t touch = 0;  // pointer events: which finger
};

class InputState {
 public:
  explicit InputState(Engine& engine);

  // Queued for the next frame, in call order.
  // `touch` out of range is dropped.
  void pointerDown(Vec2 screen, int touch = 0);
  void pointerMove(Vec2 screen, int touch = 0);
  void pointerUp(Vec2 screen, int touch = 0);
  void keyDown(Key key);
  void keyUp(Key key);
  void typeText(std::string_view text);
  // Drops queued events and lets go of every held key and the pointer (e.g. on focus loss):
  // keys silently, the pointer by a cancelled up in the next frame, so that the control it
  // holds sees its release (and no click).
  void releaseAll();

  // Applies this frame's queued events. A down while already held counts as a move, an up
  // while not held only moves the pointer; a down and an up in one frame give both edges.
  // Every touch follows these rules; only the primary one has edges and moves the pointer.
  void beginFrame();
  // Clears this frame's edges and events; held state and the pointer position stay.
  void endFrame();

  // This frame's state (button 0 is the primary touch; there are no others).
  bool buttonDown(int button) const { return button == 0 && pointerPressed_; }
  bool button(int button) const { return button == 0 && touchHeld_[0]; }
  bool buttonUp(int button) const { return button == 0 && pointerReleased_; }
  Vec2 pointerPosition() const { return touchPosition_[0]; }
  // 1 while the pointer is held, and in a frame in which it went down or up; else 0.
  int touchCount() const { return touchHeld_[0] || pointerPressed_ || pointerReleased_ ? 1 : 0; }
  bool keyDownThisFrame(Key k) const { return keys_[index(k)].down; }
  bool keyHeld(Key k) const { return keys_[index(k)].held; }
  bool keyUpThisFrame(Key k) const { return keys_[index(k)].up; }
  std::string_view text() const { return frameText_; }

  // This frame's events in order, as applied (for the UI system).
  std::span<const InputEvent> events() const { return frameEvents_; }
  std::string_view textOf(const InputEvent& e) const {
    return std::string_view(frameText_).substr(e.textBegin, e.textLength);
  }
  bool hasPointerEvents() const { return pointerEventCount_ > 0; }
  // Events queued for the next frame, in order, for a recorder that reads them before it.
  std::span<const InputEvent> queued() const { return queue_; }
  std::string_view queuedTextOf(const InputEvent& e) const {
    return std::string_view(queueText_).substr(e.textBegin, e.textLength);
  }

 private:
  struct KeyState {
    bool down = false, held = false, up = false;
  };
  static int index(Key k) { return static_cast<int>(k); }
  void clearEdges();

  Engine& engine_;
  std::vector<InputEvent> queue_;
  std::string queueText_;
  std::vector<InputEvent> frameEvents_;
  std::string frameText_;
  int pointerEventCount_ = 0;
  KeyState keys_[kKeyCount];
  // Per touch, the primary one first; its edges below.
  bool touchHeld_[kTouchCount] = {};
  Vec2 touchPosition_[kTouchCount] = {};
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  void queuePointer(InputEventType type, Vec2 screen, int touch);
};

// The running engine's input, Unity-style.
class Input {
 public:
  static bool getMouseButtonDown(int button);
  static bool getMouseButton(int button);
  static bool getMouseButtonUp(int button);
  static Vec3 mousePosition();  // screen px, z = 0
  static int touchCount();
  static bool getKeyDown(Key key);
  static bool getKey(Key key);
  static bool getKeyUp(Key key);
  static std::string_view inputString();  // text typed this frame
};

}  // namespace vm
