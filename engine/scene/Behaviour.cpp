/*
 * Passes a behaviour's timed calls and coroutines to its engine's scheduler, with the behaviour
 * itself as their owner. Scheduling or cancelling in a world without an engine throws logic_error,
 * whereas a change of active state there is let pass.
 */
#include "engine/scene/Behaviour.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace vm {

static Engine& engineOf(const Behaviour& b) {
  Engine* e = b.gameObject().world().engine();
  if (!e) throw std::logic_error("behaviour is not in an engine's world");
  return *e;
}

// An override must not call this version, or it would take itself off the update list.
void Behaviour::update() {
  hasUpdate_ = false;
  gameObject().world().dropFromUpdates();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled && gameObject().activeInHierarchy() && !isDestroyed();
}

void Behaviour::scheduleCall(Method m, float delay, float rate) {
  Engine& e = engineOf(*this);
  // A negative delay counts as zero.
  e.scheduler().call(this, m, e.time().time + std::max(0.0f, delay), rate, e.time().frameCount);
}

void Behaviour::cancelCalls(Method m) {
  engineOf(*this).scheduler().cancelCalls(this, m);
}

bool Behaviour::hasCalls(Method m) const {
  return engineOf(*this).scheduler().hasCalls(this, m);
}

RoutineId Behaviour::startCoroutine(Routine routine) {
  // Returns 0 when nothing was started. The enabled flag is not consulted.
  if (!gameObject().activeInHierarchy() || isDestroyed()) return 0;
  Engine& e = engineOf(*this);
  return e.scheduler().start(this, std::move(routine), e.time().time, e.time().frameCount);
}

void Behaviour::stopCoroutine(RoutineId id) {
  engineOf(*this).scheduler().stop(id);
}

void Behaviour::stopAllCoroutines() {
  engineOf(*this).scheduler().stopAll(this);
}

void Behaviour::onActiveChanged(bool active) {
  if (!active) {
    // Coroutines stopped here are not started again on reactivation.
    if (Engine* e = gameObject().world().engine()) e->scheduler().stopAll(this);
  }
}

}  // namespace vm
