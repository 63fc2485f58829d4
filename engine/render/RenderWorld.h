#pragma once
// The render-side registry of one engine: its renderers, cameras and lights (so that a
// renderer walks them without visiting every object) and its render settings. The screen
// size is the UI system's (Screen::setSize).
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/RenderSettings.h"

namespace vm {

class Engine;
class MeshRenderer;
class Mesh;
class Camera;
class Light;
class Transform;
class World;

// A renderer's mesh bounds in world space, as a box around its centre.
struct RendererBounds {
  Vec3 center{0};
  Vec3 extents{0};
  MeshRenderer* renderer = nullptr;
  const Mesh* mesh = nullptr;  // the mesh these bounds were taken from
};

class RenderWorld {
 public:
  RenderWorld() = default;
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  // The registry of `engine` (null: none).
  static RenderWorld& of(Engine& engine);
  static RenderWorld* find(Engine* engine);
  static RenderWorld& current();  // of Engine::current()

  RenderSettings& settings() { return settings_; }

  // In order of attachment. Entries include disabled and inactive ones: check isVisible().
  const std::vector<MeshRenderer*>& renderers() const;
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light*>& lights() const { return lights_; }
  Camera* mainCamera() const;

  // From this call on, keeps one packed entry of world bounds per attached renderer, so that a
  // culling pass reads a flat array instead of every renderer. Renderers' transforms are
  // watched, so only those that moved are measured again; a drawing front end turns it on,
  // headless runs never pay for it.
  void trackBounds(World& world);
  bool tracksBounds() const { return tracked_ != nullptr; }
  // Every attached renderer's bounds (hidden ones included), in attachment order, packed and
  // up to date: movers and renderers given another mesh since the last call are measured again.
  const std::vector<RendererBounds>& bounds();
  // The visible renderers (see MeshRenderer::isVisible) whose bounds are not wholly behind one
  // of `planes` (a view volume's, inward normals of unit length), into `out` (whose old
  // contents go); returns how many were left out as outside. Tracks bounds from the first call.
  int cull(World& world, const Vec4 planes[6], std::vector<const MeshRenderer*>& out);

  void add(MeshRenderer& r);
  void add(Camera& c) { cameras_.push_back(&c); }
  void add(Light& l) { lights_.push_back(&l); }
  void remove(MeshRenderer& r);
  void remove(Camera& c);
  void remove(Light& l);

 private:
  void track(MeshRenderer& r);
  void measure(RendererBounds& b);
  void closeBoundsGaps();

  RenderSettings settings_;
  World* tracked_ = nullptr;
  std::vector<RendererBounds> bounds_;
  bool gaps_ = false;  // entries of removed renderers wait to be closed up
  std::vector<Transform*> moved_;
  std::vector<MeshRenderer*> onMoved_;
  // Removal leaves a null slot, closed up at the next read: clearing a scene of thousands of
  // renderers stays linear.
  mutable std::vector<MeshRenderer*> renderers_;
  mutable bool listGaps_ = false;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
};

}  // namespace vm
