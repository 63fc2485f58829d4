#pragma once
// The engine's calls into components. An exception thrown from one ends only that call: one
// log line names the component, its object, the callback and the message, and the frame goes
// on. A callback that keeps failing is logged once per component.
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/scene/Component.h"

namespace vm {

enum class Callback : std::uint8_t {
  Awake,
  Start,
  Update,
  TriggerEnter,
  ApplicationQuit,
  AnimationEvent,
  DelayedCall,
  Routine,
  PointerDown,
  PointerDrag,
  PointerUp,
  Keys,
  EndEdit,
};

std::string_view toString(Callback callback);

// Logs the failure of `callback` on `component`, unless it was logged before for that pair.
void reportFailure(Component& component, Callback callback, std::string_view message) noexcept;

template <class F>
void callComponent(Component& component, Callback callback, F&& call) noexcept {
  try {
    call();
  } catch (const std::exception& e) {
    reportFailure(component, callback, e.what());
  } catch (...) {
    reportFailure(component, callback, "an exception that is not a std::exception");
  }
}

}  // namespace vm
