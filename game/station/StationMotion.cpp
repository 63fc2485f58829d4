/*
 * Implements the proportional step toward a marker and the name lookup with a fallback that
 * station components share.
 */
#include "game/station/StationMotion.h"

#include "engine/scene/World.h"
#include "game/Lookup.h"

namespace game::station {

// From 4 units away, a fraction of 0.25 moves 1 unit, then 0.75, so steps shrink near the target.
void approach(vm::GameObject* obj, const vm::GameObject* target, float fraction) {
  if (!obj || !target) return;
  vm::Transform& t = obj->transform();
  t.setPosition(vm::math::lerp(t.position(), target->transform().position(), fraction));
}

vm::GameObject* findOr(const vm::World& world, std::string_view name, vm::GameObject* current) {
  // Missing only if the scene gave no object either.
  vm::GameObject* found = current ? world.find(name) : lookUp(world, name);
  return found ? found : current;
}

}  // namespace game::station
