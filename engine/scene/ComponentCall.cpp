/*
 * Turns a failed component callback into a single log line. callComponent catches the exception
 * and passes its message to reportFailure, which tests and sets a bit kept on the component, then
 * builds the line from the demangled class name, the object's name and the wording from toString.
 */
#include "engine/scene/ComponentCall.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace vm {

namespace {

// The component's class without its namespaces ("MainGamePlay").
std::string className(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // The demangler returns a malloc'ed buffer, hence std::free as the deleter. If demangling fails,
  // the mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace

std::string_view toString(Callback callback) {
  switch (callback) {
    case Callback::Awake:
      return "awake";
    case Callback::Start:
      return "start";
    case Callback::Update:
      return "update";
    case Callback::TriggerEnter:
      return "onTriggerEnter";
    case Callback::ApplicationQuit:
      return "onApplicationQuit";
    case Callback::AnimationEvent:
      return "an animation event";
    case Callback::DelayedCall:
      return "a delayed call";
    case Callback::Routine:
      return "a routine";
    case Callback::PointerDown:
      return "a press";
    case Callback::PointerDrag:
      return "a drag";
    case Callback::PointerUp:
      return "a release";
    case Callback::Keys:
      return "typing";
    case Callback::EndEdit:
      return "the end of an edit";
  }
  return "a call";
}

void reportFailure(Component& component, Callback callback, std::string_view message) noexcept {
  // The enum value is the bit index: Update is 2, so its mask is 4. The mask has 16 bits, so
  // Callback must not grow past 16 entries.
  const auto bit = static_cast<std::uint16_t>(1u << static_cast<unsigned>(callback));
  if (component.reportedFailures_ & bit) return;
  // Marked before logging, so a log call that throws is not tried again for this callback.
  component.reportedFailures_ |= bit;
  try {
    Debug::log(className(component) + " on \"" + component.gameObject().name() + "\" failed in " +
               std::string(toString(callback)) + ": " + std::string(message));
  } catch (...) {
    // Out of memory while reporting: the failure stays unreported, the game goes on.
  }
}

}  // namespace vm
