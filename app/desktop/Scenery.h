#pragma once
// Procedural models the scenes do not carry themselves: the track (ballast, sleepers and
// rails along every spline's markers) where the scene lays none of its own, the ground under
// it, and a train on the rig when the rig has no model of its own. Plain meshes and
// materials, drawn like any MeshRenderer.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

namespace app {

struct SceneryPiece {
  std::shared_ptr<const vm::Mesh> mesh;
  std::vector<std::shared_ptr<vm::Material>> materials;  // one per sub-mesh
  bool followsRig = false;  // drawn at the train rig's transform, else placed in world space
};

struct Scenery {
  std::vector<SceneryPiece> pieces;
};

// Track gauge and the heights of the track, relative to the markers (the rail tops).
inline constexpr float kGauge = 1.435f;
inline constexpr float kGroundBelowRail = 0.7f;

// The markers of every spline controller in path order, as a smooth line through them.
std::vector<std::vector<vm::Vec3>> trackLines(vm::World& world);

Scenery buildScenery(vm::World& world);

}  // namespace app
