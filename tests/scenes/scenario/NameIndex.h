#pragma once
// Lookups by name with World::find's and World::findAny's answers, for drivers that ask for the
// same few controls every frame: the objects of a name are gathered once and gathered again
// only after objects were created or freed (activity and destruction are read at each lookup).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/World.h"

namespace scenario {

class NameIndex {
 public:
  explicit NameIndex(const vm::World& world) : world_(world) {}

  // The first active object of that name in creation order, as World::find.
  vm::GameObject* find(std::string_view name) const {
    for (vm::GameObject* o : named(name))
      if (o->activeInHierarchy() && !o->isDestroyed() && o->name() == name) return o;
    return nullptr;
  }
  // The first object of that name, active or not, as World::findAny.
  vm::GameObject* findAny(std::string_view name) const {
    for (vm::GameObject* o : named(name))
      if (!o->isDestroyed() && o->name() == name) return o;
    return nullptr;
  }

 private:
  const std::vector<vm::GameObject*>& named(std::string_view name) const {
    const auto& objects = world_.objects();
    if (objects.size() != count_ || world_.erasures() != erasures_) {
      byName_.clear();
      count_ = objects.size();
      erasures_ = world_.erasures();
    }
    auto it = byName_.find(std::string(name));
    if (it != byName_.end()) return it->second;
    std::vector<vm::GameObject*>& found = byName_[std::string(name)];
    for (const auto& o : objects)
      if (o->name() == name) found.push_back(o.get());
    return found;
  }

  const vm::World& world_;
  mutable size_t count_ = 0;
  mutable std::uint64_t erasures_ = 0;
  mutable std::unordered_map<std::string, std::vector<vm::GameObject*>> byName_;
};

}  // namespace scenario
