#pragma once
// Placeholder looks: boxes and cylinders with a plain material, and the small pieces of scene
// kit the prefabs share (marks, trigger volumes, movers, world text).
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace vm {
class BoxCollider;
class MeshRenderer;
class TextMesh;
}  // namespace vm

namespace scenes::props {

// A child of `parent` (or a root) at a local position, yaw in degrees.
vm::GameObject& mark(vm::World& w, const char* name, vm::GameObject* parent, vm::Vec3 local,
                     float yaw = 0);
// A box of `size` drawn at the object's origin.
vm::MeshRenderer& box(vm::GameObject& o, vm::Vec3 size, vm::Color c);
vm::MeshRenderer& cylinder(vm::GameObject& o, float radius, float height, vm::Color c);
// A marked box with its renderer.
vm::GameObject& block(vm::World& w, const char* name, vm::GameObject* parent, vm::Vec3 local,
                      vm::Vec3 size, vm::Color c, float yaw = 0);
// A trigger volume on `o`.
vm::BoxCollider& volume(vm::GameObject& o, vm::Vec3 size, bool on = true);
// Makes `o` a mover: its volumes are swept as it is driven, and tested where it lands when it,
// or the station model that carries it, is put somewhere.
void mover(vm::GameObject& o);
vm::TextMesh& worldText(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec3 local,
                        std::string_view text, vm::Color c, float yaw = 0);

}  // namespace scenes::props
