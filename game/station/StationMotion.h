#pragma once
// Small steps shared by the station's components: the approach step toward a marker, and
// the start-time lookups by name.
#include <string_view>

#include "engine/math/Math.h"

namespace vm {
class GameObject;
class World;
}  // namespace vm

namespace game::station {

// Moves `obj` that fraction (capped at 1) of the remaining way to `target`'s world position,
// as driven motion (a walker is swept along it). Either missing: nothing moves.
void approach(vm::GameObject* obj, const vm::GameObject* target, float fraction);

// The active object of that name, or `current` (what the scene set) when there is none.
vm::GameObject* findOr(const vm::World& world, std::string_view name, vm::GameObject* current);

}  // namespace game::station
