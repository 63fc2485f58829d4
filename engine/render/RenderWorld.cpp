/*
 * Keeps the lists of attached renderers, cameras and lights, and on request a packed array of
 * world bounds for culling. Each renderer stores its own slot in the list and in the bounds array,
 * so removal needs no search: it nulls the slot and sets a gap flag. The next read or addition
 * closes the gaps and renumbers the slots. Once trackBounds() has run, bounds() measures again
 * what moved or changed mesh, and cull() tests the result against the planes.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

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
    // The lowest object id wins, whatever the order of attachment; of two cameras on one object,
    // the one attached first stays.
    if (!best || o.id() < best->gameObject().id()) best = c;
  }
  return best;
}

const std::vector<MeshRenderer*>& RenderWorld::renderers() const {
  if (listGaps_) {
    // Erasing shifts later entries down, so the stored slots must be renumbered with it. A removal
    // after this call puts a null into the list the caller holds; call again before walking it.
    std::erase(renderers_, nullptr);
    for (size_t i = 0; i < renderers_.size(); ++i)
      renderers_[i]->listAt_ = static_cast<std::int32_t>(i);
    listGaps_ = false;
  }
  return renderers_;
}

void RenderWorld::add(MeshRenderer& r) {
  // A scene that goes leaves a gap for each of its renderers; without a reader in between (a
  // headless run, a fast-forward) the next scene would pile its own on top of them.
  if (listGaps_) renderers();
  r.listAt_ = static_cast<std::int32_t>(renderers_.size());
  renderers_.push_back(&r);
  if (tracked_) track(r);
}

void RenderWorld::trackBounds(World& world) {
  // The first world stays: a later call is ignored, even with another world.
  if (tracked_) return;
  tracked_ = &world;
  bounds_.reserve(renderers_.size());
  // Going through renderers() closes the gaps first, so no null is dereferenced here.
  for (MeshRenderer* r : renderers()) track(*r);
}

void RenderWorld::track(MeshRenderer& r) {
  if (gaps_) closeBoundsGaps();
  r.boundsAt_ = static_cast<std::int32_t>(bounds_.size());
  bounds_.push_back({Vec3{0}, Vec3{0}, &r, nullptr});
  r.transform().watch(WatchList::Bounds);
  measure(bounds_.back());
}

void RenderWorld::closeBoundsGaps() {
  std::erase_if(bounds_, [](const RendererBounds& b) { return b.renderer == nullptr; });
  for (size_t i = 0; i < bounds_.size(); ++i)
    bounds_[i].renderer->boundsAt_ = static_cast<std::int32_t>(i);
  gaps_ = false;
}

// The mesh's box turned and scaled into the world: the box around that box.
void RenderWorld::measure(RendererBounds& b) {
  const Transform& t = b.renderer->transform();
  const Mesh* mesh = b.renderer->mesh.get();
  b.mesh = mesh;
  const Vec3 position = t.position();
  if (!mesh) {
    b.center = position;
    b.extents = Vec3{0};
    return;
  }
  glm::mat3 m = glm::mat3_cast(t.rotation());
  const Vec3 s = t.lossyScale();
  // Scaling the columns leaves in m the object's axes in world space, each as long as its scale.
  for (int a = 0; a < 3; ++a) m[a] *= s[a];
  const Vec3 e = mesh->bounds.extents();
  b.center = position + m * mesh->bounds.center();
  // Absolute values add up each axis's greatest reach. A box of half size 1 turned 45 degrees
  // about Y reaches 0.707 + 0.707 = 1.414 along x.
  b.extents = glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z;
}

const std::vector<RendererBounds>& RenderWorld::bounds() {
  if (!tracked_) return bounds_;
  // Must come before the measuring below, which reads through each entry's renderer and would meet
  // the nulls.
  if (gaps_) closeBoundsGaps();
  tracked_->drainMoved(moved_, WatchList::Bounds);
  for (Transform* t : moved_) {
    onMoved_.clear();  // getComponents adds to what is there
    t->gameObject().getComponents(onMoved_);
    for (MeshRenderer* r : onMoved_)
      if (r->boundsAt_ >= 0) measure(bounds_[static_cast<size_t>(r->boundsAt_)]);
  }
  // A mesh swapped in place of another moves nothing: one pointer compare per entry finds it.
  for (RendererBounds& b : bounds_)
    if (b.renderer->mesh.get() != b.mesh) measure(b);
  return bounds_;
}

int RenderWorld::cull(World& world, const Vec4 planes[6], std::vector<const MeshRenderer*>& out) {
  trackBounds(world);
  out.clear();
  int culled = 0;
  for (const RendererBounds& b : bounds()) {
    bool behind = false;
    for (int i = 0; i < 6 && !behind; ++i) {
      const Vec3 n(planes[i]);
      // The left side is the centre's signed distance from the plane, the right the box's reach
      // towards it. With n = (1, 0, 0), w = 0 and a half width of 2, a centre at x = -3 is behind
      // (-3 < -2), one at x = -1 is not. A box outside the volume but not wholly behind a single
      // plane is kept.
      behind = glm::dot(n, b.center) + planes[i].w < -glm::dot(glm::abs(n), b.extents);
    }
    // Hidden renderers outside the planes count as culled too; hidden ones inside are neither
    // counted nor listed.
    if (behind)
      ++culled;
    else if (b.renderer->isVisible())
      out.push_back(b.renderer);
  }
  return culled;
}

void RenderWorld::remove(MeshRenderer& r) {
  if (r.listAt_ >= 0 && static_cast<size_t>(r.listAt_) < renderers_.size() &&
      renderers_[static_cast<size_t>(r.listAt_)] == &r) {
    // Nulled rather than erased, so the slots stored in the other renderers stay right until the
    // list is closed up.
    renderers_[static_cast<size_t>(r.listAt_)] = nullptr;
    listGaps_ = true;
  }
  r.listAt_ = -1;
  if (r.boundsAt_ < 0) return;
  // Closed up at the next read, so that the entries stay in attachment order.
  bounds_[static_cast<size_t>(r.boundsAt_)].renderer = nullptr;
  gaps_ = true;
  r.boundsAt_ = -1;
  r.transform().unwatch(WatchList::Bounds);
}
void RenderWorld::remove(Camera& c) {
  eraseOne(cameras_, &c);
}
void RenderWorld::remove(Light& l) {
  eraseOne(lights_, &l);
}

}  // namespace vm
