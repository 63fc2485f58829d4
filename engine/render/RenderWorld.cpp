#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace vm {

namespace {

// Engine has no slot for the render registry, so registries are kept here by engine and
// released by the engine's animation system when it goes (after every object has left).
std::vector<std::pair<const Engine*, std::unique_ptr<RenderWorld>>>& registries() {
  static std::vector<std::pair<const Engine*, std::unique_ptr<RenderWorld>>> r;
  return r;
}

template <class T>
void eraseOne(std::vector<T*>& v, T* p) {
  auto it = std::find(v.begin(), v.end(), p);
  if (it != v.end()) v.erase(it);
}

}  // namespace

RenderWorld& RenderWorld::of(Engine& engine) {
  if (RenderWorld* w = find(&engine)) return *w;
  auto& r = registries();
  r.emplace_back(&engine, std::make_unique<RenderWorld>());
  return *r.back().second;
}

RenderWorld* RenderWorld::find(const Engine* engine) {
  for (auto& [e, w] : registries())
    if (e == engine) return w.get();
  return nullptr;
}

RenderWorld& RenderWorld::current() {
  return of(Engine::current());
}

void RenderWorld::release(const Engine& engine) {
  std::erase_if(registries(), [&](const auto& entry) { return entry.first == &engine; });
}

RenderSettings& RenderSettings::current() {
  return RenderWorld::current().settings();
}

Camera* RenderWorld::mainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras_) {
    const GameObject& o = c->gameObject();
    if (!c->enabled || c->isDestroyed() || !o.activeInHierarchy() ||
        !o.compareTag(Camera::kMainCameraTag))
      continue;
    if (!best || o.id() < best->gameObject().id()) best = c;
  }
  return best;
}

void RenderWorld::remove(MeshRenderer& r) {
  eraseOne(renderers_, &r);
}
void RenderWorld::remove(Camera& c) {
  eraseOne(cameras_, &c);
}
void RenderWorld::remove(Light& l) {
  eraseOne(lights_, &l);
}

}  // namespace vm
