/*
 * Adds components to an object and carries changes of its active state to its components, the
 * world and its children. Both paths end in the world's awake check, so a behaviour wakes on
 * attachment or when its object first becomes active.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace vm {

GameObject::GameObject(World& world, std::string name, std::uint64_t id)
    : world_(&world), name_(std::move(name)), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner must be set before onAttach and awake, which may ask for gameObject().
  raw->owner_ = this;
  components_.push_back(std::move(c));
  forgetFound();
  raw->onAttach();
  if (auto* b = raw->asBehaviour()) {
    world_->registerBehaviour(*b);
    world_->awakeIfReady(*b);
  }
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
  Transform* p = transform_.parent();
  bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  // An unchanged result ends the walk, since the children depend only on this value and their own
  // flag.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->onActiveChanged(now);
  if (now) world_->onBecameActive(*this);
  for (Transform* child : transform_.children()) child->gameObject().refreshActiveInHierarchy();
}

}  // namespace vm
