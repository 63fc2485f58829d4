#pragma once
// Draws the scene graph through its main camera: every visible MeshRenderer and the
// procedural scenery, lit by the first directional light (or a default sun), with the scene's
// fog. Renderers outside the view are culled by their world bounds; draws that share a mesh
// range and a material go out as one instanced call.
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/desktop/GlProgram.h"
#include "app/desktop/Scenery.h"
#include "app/desktop/TextureCache.h"

namespace vm {
class Engine;
}

namespace app {

struct DrawFigures {
  int drawCalls = 0;
  long triangles = 0;
  int culled = 0;  // renderers (and scenery pieces) outside the view
};

class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void setScenery(Scenery scenery) { scenery_ = std::move(scenery); }
  // Into the bound framebuffer of `width` x `height` px.
  DrawFigures draw(vm::Engine& engine, int width, int height);

 private:
  struct GpuMesh;
  struct Item {
    const GpuMesh* mesh;
    std::uint32_t subMesh;
    const vm::Material* material;
    unsigned texture;
    bool transparent;
    glm::mat4 model;
  };
  const GpuMesh& gpuMesh(const std::shared_ptr<const vm::Mesh>& mesh);
  void submit(const std::shared_ptr<const vm::Mesh>& mesh, const glm::mat4& model,
              const std::vector<vm::Material*>& materials, const glm::vec4 planes[6],
              DrawFigures& figures);
  void flush(DrawFigures& figures);
  void dropUnusedMeshes();

  TextureCache& textures_;
  GlProgram program_;
  unsigned instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  std::unordered_map<const vm::Mesh*, std::unique_ptr<GpuMesh>> meshes_;
  Scenery scenery_;
  std::vector<Item> items_;
  std::vector<glm::mat4> instances_;
  long frames_ = 0;
};

}  // namespace app
