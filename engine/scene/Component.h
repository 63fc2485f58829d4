#pragma once
#include <cstdint>
#include <string_view>

namespace vm {

class Behaviour;
class GameObject;
class Transform;
class Component;
enum class Callback : std::uint8_t;
void reportFailure(Component& component, Callback callback, std::string_view message) noexcept;

// Anything attached to a GameObject. Owned by the object; destroyed with it.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  template <class T>
  T* getComponent() const;

  // True from Object::destroy until the end of the frame, when it is freed.
  bool isDestroyed() const { return destroyed_; }
  // This component as a behaviour, or nullptr: one call where a cast walks the type info (the
  // world asks it of every component it attaches and tears down).
  virtual Behaviour* asBehaviour() { return nullptr; }

 protected:
  Component() = default;
  // Called when the owning object's active-in-hierarchy state changes.
  virtual void onActiveChanged(bool /*active*/) {}
  // Called once the component sits on its object, and just before it is freed: the place to
  // register with and leave an engine subsystem.
  virtual void onAttach() {}
  virtual void onDetach() {}

 private:
  friend class GameObject;
  friend class World;
  friend void reportFailure(Component&, Callback, std::string_view) noexcept;
  GameObject* owner_ = nullptr;
  bool destroyed_ = false;
  std::uint16_t reportedFailures_ = 0;  // one bit per callback whose failure has been logged
};

}  // namespace vm
