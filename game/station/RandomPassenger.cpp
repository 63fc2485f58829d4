/*
 * Draws random materials and meshes for five groups of scene objects. Each public method pairs one
 * object list with one candidate list and a setter, and `drawLooks` does the work for all of them.
 */
#include "game/station/RandomPassenger.h"

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {

// Each object in order gets a candidate of its own draw, through `give`. Without candidates
// nothing changes.
template <class Candidates, class Give>
void drawLooks(const RandomPassenger::Objects& objects, const Candidates& candidates, Give give) {
  if (candidates.empty()) return;
  for (vm::GameObject* obj : objects) {
    // With 3 candidates the call is `range(0, 3)`, so the upper bound must be exclusive to keep
    // the index within 0 to 2.
    auto& pick =
        candidates[static_cast<size_t>(vm::Random::range(0, static_cast<int>(candidates.size())))];
    // Checked after the draw, so a null entry still uses one up.
    if (!obj) continue;
    if (auto* r = obj->getComponent<vm::MeshRenderer>()) give(*r, pick);
  }
}

void giveMaterial(vm::MeshRenderer& r, const std::shared_ptr<vm::Material>& m) {
  r.material = m;
}
void giveMesh(vm::MeshRenderer& r, const std::shared_ptr<const vm::Mesh>& m) {
  r.mesh = m;
}

}  // namespace

void RandomPassenger::RandomPassangerMale() {
  drawLooks(Passangers, randomMaterials, giveMaterial);
}
void RandomPassenger::RandomPassangerFemale() {
  drawLooks(PassangersF, randomMaterialsF, giveMaterial);
}
void RandomPassenger::RandomMesh1() {
  drawLooks(MeshObject, randomMesh1, giveMesh);
}
void RandomPassenger::RandomAdBoard() {
  drawLooks(AdBoards, randomMaterialsAd, giveMaterial);
}
void RandomPassenger::RandomMesh1UG() {
  drawLooks(MeshObjectUG, randomMesh1UG, giveMesh);
}

}  // namespace game
