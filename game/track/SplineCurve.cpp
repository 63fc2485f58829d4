/*
 * Collects the active objects under this one as checkpoints and can add a cube as a new one. The
 * list is a snapshot: it is rebuilt by GetCheckPointsLength, which InstatiateObject calls first.
 * The gathering function is free-standing because Follower uses it as well.
 */
#include "game/track/SplineCurve.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/track/CatmullRom.h"

namespace game {

void activeHierarchy(vm::GameObject& root, std::vector<vm::GameObject*>& out) {
  if (!root.activeInHierarchy()) return;
  out.push_back(&root);
  for (vm::Transform* c : root.transform().children()) activeHierarchy(c->gameObject(), out);
}

vm::Vec3 SplineCurve::ReturnCatmullRom(float t, const vm::Vec3& p0, const vm::Vec3& p1,
                                       const vm::Vec3& p2, const vm::Vec3& p3) {
  return CatmullRom::ReturnCatmullRom(t, p0, p1, p2, p3);
}

void SplineCurve::GetCheckPointsLength() {
  CheckPoints.clear();
  activeHierarchy(gameObject(), CheckPoints);
}

vm::GameObject& SplineCurve::InstatiateObject(const vm::Vec3& spawnPosition) {
  GetCheckPointsLength();
  // Counted before the cube exists and including this object itself: with three active children
  // the new cube is named CheckPoint_4.
  const std::size_t m = CheckPoints.size();
  // One mesh is built on the first call and shared by the cubes; each cube gets a material of its
  // own.
  static const auto kCube = std::make_shared<const vm::Mesh>(vm::Mesh::box({1, 1, 1}));
  vm::GameObject& cube = gameObject().world().create("Cube");
  cube.addComponent<vm::MeshRenderer>(kCube, std::make_shared<vm::Material>());
  // An inactive root gathers nothing: the cube is then the only checkpoint.
  if (CheckPoints.empty())
    CheckPoints.push_back(&cube);
  else
    CheckPoints.back() = &cube;
  cube.transform().setPosition(spawnPosition + vm::Vec3{0, 1, 0} * cube.transform().localScale().y);
  cube.transform().setParent(&transform());
  cube.setName("CheckPoint_" + std::to_string(m));
  return cube;
}

}  // namespace game
