#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace vm {

class RenderWorld;

// Draws a mesh with its object's transform. Material i draws the mesh's sub-mesh i; `material`
// is the first, `extraMaterials` the rest in order.
class MeshRenderer : public Component {
 public:
  bool enabled = true;
  std::shared_ptr<Material> material;
  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<Material>> extraMaterials;

  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
      : material(std::move(material)), mesh(std::move(mesh)) {}

  int materialCount() const { return 1 + static_cast<int>(extraMaterials.size()); }
  // Material i (0 is `material`), or null.
  Material* materialAt(int i) const;
  // This renderer's own material: a shared one is copied first, so that changing the result
  // leaves the other renderers alone. A missing one is made white.
  Material& ownMaterial();
  // Enabled, on an active object, with a mesh and a material: the renderer draws it.
  bool isVisible() const;

 protected:
  void onAttach() override;
  void onDetach() override;

 private:
  friend class RenderWorld;
  RenderWorld* world_ = nullptr;
  std::int32_t boundsAt_ = -1;  // entry in the world's bounds array, -1 while not tracked
  std::int32_t listAt_ = -1;    // slot in the world's renderer list, -1 while not attached
};

}  // namespace vm
