#include "engine/physics/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace vm {

void Rigidbody::onAttach() {
  Engine* e = gameObject().world().engine();
  if (!e) return;
  physics_ = &e->physics();
  physics_->reclassify(gameObject());
}

void Rigidbody::onDetach() {
  // A dying object's colliders leave on their own; no need to turn them into volumes first.
  if (physics_ && !gameObject().isDestroyed()) physics_->reclassify(gameObject());
  physics_ = nullptr;
}

}  // namespace vm
