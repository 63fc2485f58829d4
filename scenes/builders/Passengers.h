#pragma once
// A passenger group: an object moved as one, its figures (each with the walk-and-stand graph),
// its home and its target marks.
#include <memory>
#include <span>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

namespace scenes {

struct GroupLayout {
  const char* name;
  std::span<const char* const> figures;
  vm::Vec3 home;  // parent space; the group starts there
  const char* homeName = nullptr;
  vm::Vec3 target{0, 0, 0};
  const char* targetName = nullptr;
  vm::GameObject* marksParent = nullptr;  // where home and target live (default: `parent`)
  bool moves = false;                     // carries a volume and a kinematic body
};

vm::GameObject& buildPassengerGroup(vm::World& world, vm::GameObject& parent,
                                    const GroupLayout& group);

// A standing figure: a body with the passenger graph on it.
vm::GameObject& buildFigure(vm::World& world, const char* name, vm::GameObject& parent,
                            vm::Vec3 local);

// A figure's coat (its own renderer's mesh: body and arms), `breadth` times the usual build.
// The crowd's candidate builds are coats, so that a new look keeps head and legs in place.
std::shared_ptr<const vm::Mesh> figureCoat(float breadth);

}  // namespace scenes
