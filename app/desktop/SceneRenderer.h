#pragma once
// Draws the scene graph through its main camera: every visible MeshRenderer and the
// procedural scenery, lit by the first directional light (or a default sun), with the scene's
// fog. Renderers outside the view are culled over the render world's flat array of bounds,
// which follows the renderers that move; draws that share a mesh
// range and a texture go out as one call, each instance with its own placement and material.
#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/GlProgram.h"
#include "app/desktop/Scenery.h"
#include "app/desktop/TextureCache.h"

namespace vm {
class Engine;
class GameObject;
class MeshRenderer;
}  // namespace vm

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

  void setScenery(Scenery scenery);
  // Into the bound framebuffer of `width` x `height` px.
  DrawFigures draw(vm::Engine& engine, int width, int height);

  // The shading programs' sources, textured then plain, as each pass links them (the start-up
  // floor benchmark compiles the same ones).
  struct ProgramSource {
    const char* vertex;
    std::string fragment;
  };
  static std::vector<ProgramSource> programSources();

 private:
  struct GpuShape;
  struct GpuMesh;
  struct Instance {
    glm::mat4 model;
    glm::vec4 normalScale;  // xyz
    glm::vec4 color;
    glm::vec4 texTransform;  // offset, scale
  };
  // Opaque, then opaque under all the others (the ground), then see-through.
  enum Layer : std::uint8_t { kOpaque, kUnder, kSeeThrough };
  struct Item {
    GpuShape* shape;
    std::uint32_t subMesh;
    unsigned texture;
    std::uint8_t layer;  // drawn in this order
    Instance instance;
    // Squared, from the eye to its centre: a group draws its nearest instances first, so that
    // fewer of the pixels behind them are shaded.
    float distance;
  };
  const GpuMesh& gpuMesh(const std::shared_ptr<const vm::Mesh>& mesh);
  std::shared_ptr<GpuShape> sharedShape(std::shared_ptr<GpuShape> shape);
  void submit(const std::shared_ptr<const vm::Mesh>& mesh, const glm::mat4& model,
              const glm::vec3& normalScale, const std::vector<vm::Material*>& materials,
              bool under = false);
  void readInstances();
  void flush(DrawFigures& figures);
  unsigned textureOf(const vm::Material& material);
  const vm::GameObject* rig(vm::Engine& engine);
  void dropUnusedMeshes();
  bool coveredFrom(const SceneryCover& c, const vm::MeshRenderer* boxDrawn, const glm::vec3& eye,
                   float nearReach) const;
  void growRing(std::size_t count);
  std::size_t nextRegion();
  void dropFences();

  // Uniform locations, looked up once.
  struct Uniforms {
    int viewProjection, texture, lightDir, lightColor, ambient, camera, fog, fogColor, fogDensity;
    int instances, firstInstance, vertexCount;
  };
  // A material's texture as last looked up, kept while its name stays the same (for the
  // scene's lifetime: materials are few).
  struct TextureSlot {
    std::string name;
    unsigned texture = 0;
  };

  // The shading program with its uniforms: textured, and plain for untextured materials.
  struct Pass {
    explicit Pass(const std::string& fragment);
    GlProgram program;
    Uniforms u{};
  };

  TextureCache& textures_;
  Pass passes_[2];
  // Instances live in a ring of kRingRegions regions of one buffer, mapped persistently and
  // written in place; a fence per region keeps a frame from overwriting what a frame before
  // it still draws from. Without buffer storage, one buffer is refilled every frame.
  static constexpr std::size_t kRingRegions = 3;
  bool persistent_ = false;
  unsigned instanceBuffer_ = 0;
  unsigned instanceTexture_ = 0;      // the vertex stage reads the instances through it
  std::size_t instanceCapacity_ = 0;  // instances, a region's
  Instance* ring_ = nullptr;
  std::size_t region_ = 0;
  void* fences_[kRingRegions] = {};  // GLsync
  std::unordered_map<const vm::Mesh*, std::unique_ptr<GpuMesh>> meshes_;
  std::unordered_map<std::size_t, std::vector<std::weak_ptr<GpuShape>>> shapes_;  // by hash
  Scenery scenery_;
  bool sceneryFollowsRig_ = false;
  const vm::GameObject* rig_ = nullptr;
  bool rigSearched_ = false;
  // The scene's box that the ground under it is cut by: drawn after the rest, it fails the
  // depth test where they stand on it instead of being shaded and then drawn over.
  const vm::MeshRenderer* underAll_ = nullptr;
  std::uint64_t rigErasures_ = 0;  // the world's erasures when the rig was looked up
  std::unordered_map<const vm::Material*, TextureSlot> materialTextures_;
  std::vector<vm::Material*> materials_;
  std::vector<const vm::MeshRenderer*> inView_;
  std::vector<Item> items_;
  std::vector<Instance> instances_;
  long frames_ = 0;
  glm::vec3 eye_{0};
};

}  // namespace app
