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

template <class T>
void eraseOne(std::vector<T*>& v, T* p) {
  auto it = std::find(v.begin(), v.end(), p);
  if (it != v.end()) v.erase(it);
}

}  // namespace

RenderWorld& RenderWorld::of(Engine& engine) {
  return engine.render();
}

RenderWorld* RenderWorld::find(Engine* engine) {
  return engine ? &engine->render() : nullptr;
}

RenderWorld& RenderWorld::current() {
  return Engine::current().render();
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
