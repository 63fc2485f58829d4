#pragma once
// New looks for the crowd and the poster boards at every station: each object gets a
// candidate drawn on its own (repeats allowed). Materials and meshes go to the object's own
// renderer.
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
struct Material;
class Mesh;
}  // namespace vm

namespace game {

class RandomPassenger : public vm::Behaviour {
 public:
  using Materials = std::vector<std::shared_ptr<vm::Material>>;
  using Meshes = std::vector<std::shared_ptr<const vm::Mesh>>;
  using Objects = std::vector<vm::GameObject*>;

  Materials randomMaterials;  // looks for male figures
  Objects Passangers;         // male figures
  Materials randomMaterialsF;
  Objects PassangersF;  // female figures
  Meshes randomMesh1;   // shapes, overground
  Objects MeshObject;
  Materials randomMaterialsAd;  // poster pictures
  Objects AdBoards;             // overground poster boards
  Meshes randomMesh1UG;         // shapes, underground
  Objects MeshObjectUG;

  void RandomPassangerMale();
  void RandomPassangerFemale();
  void RandomMesh1();
  void RandomAdBoard();
  void RandomMesh1UG();
};

}  // namespace game
