/*
 * Turns queued device events into one frame's consistent input. The queueing calls only append;
 * beginFrame() replays the queue against the held state, rewrites or drops events that contradict
 * it, and publishes the rest with the edges they cause. Held keys, held touches and positions last
 * across frames, while edges, events and text last until endFrame() or the next beginFrame(). The
 * static Input calls read the current engine's state, so they see edges only between those two.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "engine/Engine.h"

namespace vm {

InputState::InputState(Engine& engine) : engine_(engine) {
  queue_.reserve(64);
  frameEvents_.reserve(64);
}

namespace {
// A point that is no number touches nothing; it is dropped before it reaches a widget.
bool finitePoint(Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

void InputState::queuePointer(InputEventType type, Vec2 screen, int touch) {
  // The range check also guards the per-touch arrays, which beginFrame() indexes with this value
  // unchecked.
  if (!finitePoint(screen) || touch < 0 || touch >= kTouchCount) return;
  InputEvent e{type, Key::Back, screen, 0, 0};
  e.touch = static_cast<std::uint8_t>(touch);
  queue_.push_back(e);
}

void InputState::pointerDown(Vec2 screen, int touch) {
  queuePointer(InputEventType::PointerDown, screen, touch);
}

void InputState::pointerMove(Vec2 screen, int touch) {
  queuePointer(InputEventType::PointerMove, screen, touch);
}

void InputState::pointerUp(Vec2 screen, int touch) {
  queuePointer(InputEventType::PointerUp, screen, touch);
}

void InputState::keyDown(Key key) {
  queue_.push_back({InputEventType::KeyDown, key, {}, 0, 0});
}

void InputState::keyUp(Key key) {
  queue_.push_back({InputEventType::KeyUp, key, {}, 0, 0});
}

void InputState::typeText(std::string_view text) {
  if (text.empty()) return;
  // The event stores an offset, not a pointer, because appending may move the buffer. Typing "ab"
  // and then "c" in one frame queues the slices (0, 2) and (2, 1).
  InputEvent e{InputEventType::Text,
               Key::Back,
               {},
               static_cast<std::uint32_t>(queueText_.size()),
               static_cast<std::uint32_t>(text.size())};
  queueText_.append(text);
  queue_.push_back(e);
}

// Keys are reset at once, but touchHeld_ stays set until the next beginFrame(). Clearing it here
// would make that frame see the queued up as one without a down and turn it into a move.
void InputState::releaseAll() {
  queue_.clear();
  queueText_.clear();
  clearEdges();
  for (KeyState& k : keys_) k = {};
  for (int t = 0; t < kTouchCount; ++t) {
    if (!touchHeld_[t]) continue;
    InputEvent up{InputEventType::PointerUp, Key::Back, touchPosition_[t], 0, 0};
    up.cancelled = true;
    up.touch = static_cast<std::uint8_t>(t);
    queue_.push_back(up);
  }
}

void InputState::clearEdges() {
  frameEvents_.clear();
  frameText_.clear();
  pointerEventCount_ = 0;
  pointerPressed_ = pointerReleased_ = false;
  for (KeyState& k : keys_) k.down = k.up = false;
}

void InputState::beginFrame() {
  clearEdges();
  // The queue becomes this frame's events; the swap keeps both buffers' capacity.
  frameText_.swap(queueText_);
  // Taken by copy, since the type may be rewritten before the event is published.
  for (InputEvent e : queue_) {
    switch (e.type) {
      case InputEventType::PointerDown:
      case InputEventType::PointerMove:
      case InputEventType::PointerUp: {
        bool& held = touchHeld_[e.touch];
        // A second down becomes a move, so a press gives one edge however often it is reported. An
        // up with no down before it becomes a move as well, and the position is still taken.
        if (e.type == InputEventType::PointerDown && held) e.type = InputEventType::PointerMove;
        if (e.type == InputEventType::PointerUp && !held) e.type = InputEventType::PointerMove;
        if (e.type != InputEventType::PointerMove) held = e.type == InputEventType::PointerDown;
        touchPosition_[e.touch] = e.position;
        // Other touches are published as events but leave the edges and the count alone, so
        // hasPointerEvents() stays false when only they moved.
        if (e.touch == 0) {
          pointerPressed_ |= e.type == InputEventType::PointerDown;
          pointerReleased_ |= e.type == InputEventType::PointerUp;
          ++pointerEventCount_;
        }
        break;
      }
      case InputEventType::KeyDown: {
        KeyState& k = keys_[index(e.key)];
        // This continues the event loop, not just the switch, so a repeated key down is never
        // published; the same goes for an up of a key that is not held.
        if (k.held) continue;  // auto-repeat
        k.held = k.down = true;
        break;
      }
      case InputEventType::KeyUp: {
        KeyState& k = keys_[index(e.key)];
        if (!k.held) continue;
        // A down and an up in one frame leave both edges set and held false, so a quick tap is not
        // lost to code that checks keyDownThisFrame().
        k.held = false;
        k.up = true;
        break;
      }
      case InputEventType::Text:
        break;
    }
    frameEvents_.push_back(e);
  }
  queue_.clear();
  queueText_.clear();
}

// Leaves the queue alone, so events that arrived during the frame are kept for the next one.
void InputState::endFrame() {
  clearEdges();
}

bool Input::getMouseButtonDown(int button) {
  return Engine::current().input().buttonDown(button);
}
bool Input::getMouseButton(int button) {
  return Engine::current().input().button(button);
}
bool Input::getMouseButtonUp(int button) {
  return Engine::current().input().buttonUp(button);
}
Vec3 Input::mousePosition() {
  const Vec2 p = Engine::current().input().pointerPosition();
  return {p.x, p.y, 0};
}
int Input::touchCount() {
  return Engine::current().input().touchCount();
}
bool Input::getKeyDown(Key key) {
  return Engine::current().input().keyDownThisFrame(key);
}
bool Input::getKey(Key key) {
  return Engine::current().input().keyHeld(key);
}
bool Input::getKeyUp(Key key) {
  return Engine::current().input().keyUpThisFrame(key);
}
std::string_view Input::inputString() {
  return Engine::current().input().text();
}

}  // namespace vm
