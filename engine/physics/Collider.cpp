/*
 * Registers colliders with the engine's physics and withdraws them, doing nothing in a world
 * without an engine.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace vm {

void Collider::onAttach() {
  if (Engine* e = gameObject().world().engine()) e->physics().add(*this);
}

void Collider::reshaped() {
  // A live mover's shape is recomputed at each step anyway.
  if (physics_ && !mover_) physics_->refresh(*this);
}

void Collider::onDetach() {
  if (physics_) physics_->remove(*this);
}

}  // namespace vm
