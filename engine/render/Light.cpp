/*
 * Keeps a directional light listed in its engine's RenderWorld while attached. In a world without
 * an engine world_ stays null, and detaching removes nothing.
 */
#include "engine/render/Light.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace vm {

Vec3 Light::direction() const {
  return transform().forward();
}

bool Light::isLit() const {
  return enabled && !isDestroyed() && gameObject().activeInHierarchy();
}

void Light::onAttach() {
  if (Engine* e = gameObject().world().engine()) {
    world_ = &RenderWorld::of(*e);
    world_->add(*this);
  }
}

void Light::onDetach() {
  if (world_) world_->remove(*this);
  world_ = nullptr;
}

}  // namespace vm
