#pragma once
// The render-side registry of one engine: its renderers, cameras and lights (so that a
// renderer walks them without visiting every object) and its render settings. The screen
// size is the UI system's (Screen::setSize).
#include <vector>

#include "engine/render/RenderSettings.h"

namespace vm {

class Engine;
class MeshRenderer;
class Camera;
class Light;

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
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light*>& lights() const { return lights_; }
  Camera* mainCamera() const;

  void add(MeshRenderer& r) { renderers_.push_back(&r); }
  void add(Camera& c) { cameras_.push_back(&c); }
  void add(Light& l) { lights_.push_back(&l); }
  void remove(MeshRenderer& r);
  void remove(Camera& c);
  void remove(Light& l);

 private:
  RenderSettings settings_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
};

}  // namespace vm
