/*
 * Gives access to a renderer's materials and keeps it listed in its engine's RenderWorld from
 * attach to detach.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace vm {

Material* MeshRenderer::materialAt(int i) const {
  if (i == 0) return material.get();
  // An index equal to size() is valid: with two extras, i = 2 reads extraMaterials[1].
  if (i < 0 || i > static_cast<int>(extraMaterials.size())) return nullptr;
  return extraMaterials[static_cast<size_t>(i - 1)].get();
}

Material& MeshRenderer::ownMaterial() {
  if (!material)
    material = std::make_shared<Material>();
  else if (material.use_count() > 1)
    material = std::make_shared<Material>(*material);
  // A material with no other holder is returned as it is, so repeated calls do not copy again.
  return *material;
}

bool MeshRenderer::isVisible() const {
  return enabled && !isDestroyed() && gameObject().activeInHierarchy() && mesh && material;
}

void MeshRenderer::onAttach() {
  if (Engine* e = gameObject().world().engine()) {
    world_ = &RenderWorld::of(*e);
    world_->add(*this);
  }
}

void MeshRenderer::onDetach() {
  if (world_) world_->remove(*this);
  world_ = nullptr;
}

}  // namespace vm
