#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vm {

class World;

// A scene object: name, tag, active flag, transform and components.
class GameObject {
 public:
  GameObject(World& world, std::string name, std::uint64_t id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Survives scene loads (only meaningful for root objects).
  void dontDestroyOnLoad() { persistent_ = true; }
  bool persistent() const { return persistent_; }
  bool isDestroyed() const { return destroyed_; }
  std::uint64_t id() const { return id_; }  // creation order

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }

  // The first live component that is a T. Game code asks for the same few types of the same
  // objects frame after frame, so each object remembers its last answers (by type) until a
  // component joins it or the one found is destroyed.
  template <class T>
  T* getComponent() const {
    const std::type_info* type = &typeid(T);
    Found* stale = nullptr;
    for (Found& f : found_) {
      if (f.type != type) continue;
      if (!f.component || !f.component->isDestroyed()) return static_cast<T*>(f.cast);
      stale = &f;
    }
    T* cast = nullptr;
    Component* component = nullptr;
    for (const auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !c->isDestroyed()) {
        cast = p;
        component = c.get();
        break;
      }
    if (!stale) stale = &found_[nextFound_++ % found_.size()];
    *stale = Found{type, component, cast};
    return cast;
  }
  template <class T>
  void getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !c->isDestroyed()) out.push_back(p);
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* p = getComponent<T>()) return p;
    for (Transform* child : transform_.children())
      if (T* p = child->gameObject().getComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return;
    getComponents(out);
    for (Transform* child : transform_.children())
      child->gameObject().getComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Transform;
  friend class World;
  void attach(std::unique_ptr<Component> c);
  void refreshActiveInHierarchy();
  // Forgets getComponent's answers: the components changed.
  void forgetFound() const { found_.fill(Found{}); }

  // One remembered answer of getComponent: the component found (null: none) and it as a T.
  struct Found {
    const std::type_info* type = nullptr;
    Component* component = nullptr;
    void* cast = nullptr;
  };

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::uint64_t id_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool destroyed_ = false;
  mutable std::uint8_t nextFound_ = 0;
  mutable std::array<Found, 4> found_{};
};

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

inline Transform& Component::transform() const {
  return owner_->transform();
}

}  // namespace vm
