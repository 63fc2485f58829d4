#pragma once
// Procedural models the scenes do not carry themselves: the track (ballast, sleepers and
// rails along every spline's markers) where the scene lays none of its own, the ground under
// it, and a train on the rig when the rig has no model of its own. Plain meshes and
// materials, drawn like any MeshRenderer.
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

namespace vm {
class MeshRenderer;
}

namespace app {

// An opaque box of the scene whose top lies over part of a flat piece: seen from above that
// top and from over it, the box hides all of the piece beneath it, so the piece less that part
// draws the same picture.
struct SceneryCover {
  const vm::MeshRenderer* box = nullptr;  // followed only when found among the drawn ones
  const vm::Mesh* boxMesh = nullptr;
  vm::Bounds bounds;                          // the box in the world, as found
  std::shared_ptr<const vm::Mesh> uncovered;  // the piece without what lies under the box
};

struct SceneryPiece {
  std::shared_ptr<const vm::Mesh> mesh;
  std::vector<std::shared_ptr<vm::Material>> materials;  // one per sub-mesh
  bool followsRig = false;  // drawn at the train rig's transform, else placed in world space
  std::optional<SceneryCover> cover;
};

struct Scenery {
  std::vector<SceneryPiece> pieces;
};

// Track gauge and the heights of the track, relative to the markers (the rail tops).
inline constexpr float kGauge = 1.435f;
inline constexpr float kGroundBelowRail = 0.7f;
// A material at least this opaque is drawn without blending, writing depth.
inline constexpr float kOpaqueAlpha = 0.999f;

// The markers of every spline controller in path order, as a smooth line through them.
std::vector<std::vector<vm::Vec3>> trackLines(vm::World& world);

Scenery buildScenery(vm::World& world);

// The box around a renderer's mesh in the world.
vm::Bounds worldBounds(const vm::MeshRenderer& r);
// Whether `r` still draws the cover's box where it was found, wholly opaque.
bool coversAsFound(const SceneryCover& c, const vm::MeshRenderer& r);

}  // namespace app
