#pragma once
// Looks objects and their components up by name through the whole scene, hidden ones
// included, for the builders that wire components to their scene fields.
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace scenes {

struct Finder {
  const vm::World& w;
  vm::GameObject* obj(const char* name) const { return w.findAny(name); }
  template <class T>
  T* get(const char* name) const {
    vm::GameObject* o = obj(name);
    return o ? o->getComponent<T>() : nullptr;
  }
  vm::Transform* pose(const char* name) const {
    vm::GameObject* o = obj(name);
    return o ? &o->transform() : nullptr;
  }
  // Binds a click of the named button, when there is one.
  template <class Fn>
  void onClick(const char* name, Fn fn) const {
    if (auto* b = get<vm::Button>(name)) b->onClick.addListener(fn);
  }
};

}  // namespace scenes
