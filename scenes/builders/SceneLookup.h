#pragma once
// Wiring helpers: a scene's objects by name, hidden ones included, and their components.
#include <functional>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace scenes {

template <class T>
T* componentOf(const vm::World& w, const char* name) {
  vm::GameObject* o = w.findAny(name);
  return o ? o->getComponent<T>() : nullptr;
}

// Adds `action` to the click of the button of that name, if there is one.
inline void onClick(const vm::World& w, const char* name, std::function<void()> action) {
  if (auto* b = componentOf<vm::Button>(w, name)) b->onClick.addListener(std::move(action));
}

}  // namespace scenes
