/*
 * Owns the scene's objects and runs their behaviours through awake, start, update and quit. A
 * behaviour is registered in raw-pointer lists; it wakes once the world is live and its object
 * active, and must be started before it is updated. destroy only marks, and the memory goes later
 * in eraseObjects, which purges those lists before it frees anything. The world also keeps the
 * lists of moved transforms, where each entry's movedAt_ must match its position.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentCall.h"

namespace vm {

World::World(Engine* engine) : engine_(engine) {
  behaviours_.reserve(1024);
  updaters_.reserve(1024);
  snapshot_.reserve(1024);
  pending_.reserve(256);
  startBatch_.reserve(256);
  for (auto& moved : moved_) moved.reserve(256);
}

std::int32_t World::listMoved(Transform& t, WatchList list) {
  auto& moved = moved_[static_cast<size_t>(list)];
  moved.push_back(&t);
  return static_cast<std::int32_t>(moved.size() - 1);
}

void World::unlistMoved(std::int32_t at, WatchList list) {
  const auto l = static_cast<size_t>(list);
  auto& moved = moved_[l];
  const auto i = static_cast<size_t>(at);
  // The last entry fills the gap and is told its new index: removing index 1 from A, B, C, D
  // leaves A, D, C with D at 1. Order in the list is not kept.
  if (i + 1 != moved.size()) {
    moved[i] = moved.back();
    moved[i]->movedAt_[l] = at;
  }
  moved.pop_back();
}

void World::drainMoved(std::vector<Transform*>& out, WatchList list) {
  const auto l = static_cast<size_t>(list);
  // The swap hands the old buffer of out back for the next round, so its capacity is reused and
  // its previous contents are discarded. The caller must read the pose of each drained transform:
  // one left dirty stops markDirty early and is not listed again when it next moves.
  out.swap(moved_[l]);
  moved_[l].clear();
  for (Transform* t : out) t->movedAt_[l] = -1;
}

World::~World() {
  teardown();
}

void World::teardown() {
  // Free children before parents, and detach everything while the engine still exists.
  live_ = false;
  eraseObjects(false, false);
}

GameObject& World::create(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextId_++));
  GameObject& obj = *objects_.back();
  // The new object keeps its default local pose, so it starts exactly at its parent's pose.
  if (parent) obj.transform().setParent(parent, false);
  return obj;
}

void World::markDestroyed(GameObject& obj) {
  if (obj.destroyed_) return;
  obj.destroyed_ = true;
  // Components are only flagged here. They are not added to destroyedComponents_, because they are
  // freed along with their object.
  for (auto& c : obj.components_) {
    // Routines and delayed calls end with the object.
    if (auto* b = c->asBehaviour(); b && engine_) engine_->scheduler().forget(b);
    c->destroyed_ = true;
  }
  for (Transform* child : obj.transform().children()) markDestroyed(child->gameObject());
}

void World::destroy(GameObject& obj) {
  if (obj.destroyed_) return;
  markDestroyed(obj);
  pendingDestroys_ = true;
}

void World::destroy(Component& c) {
  if (c.destroyed_) return;
  if (auto* b = c.asBehaviour(); b && engine_) engine_->scheduler().forget(b);
  c.destroyed_ = true;
  destroyedComponents_.push_back(&c);
  pendingDestroys_ = true;
}

GameObject* World::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroyed_ && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* World::findAny(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroyed_ && o->tag_ == tag) return o.get();
  return nullptr;
}

void World::findGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroyed_ && o->tag_ == tag) out.push_back(o.get());
}

GameObject* World::findPath(std::string_view path) const {
  // For "A/B/C" the head is "A", and rest goes from "B/C" to "C" to empty. If the walk fails under
  // one root, the search goes on with the next root of the same name. Inactive objects are matched
  // too.
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->transform().parent() || o->name_ != head) continue;
    Transform* t = &o->transform();
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    while (t && !rest.empty()) {
      size_t s = rest.find('/');
      t = t->find(rest.substr(0, s));
      rest = s == std::string_view::npos ? "" : rest.substr(s + 1);
    }
    if (t) return &t->gameObject();
  }
  return nullptr;
}

void World::registerBehaviour(Behaviour& b) {
  // Objects and behaviours draw on the same counter, so their numbers give one common creation
  // order.
  b.order_ = nextId_++;
  behaviours_.push_back(&b);
  updaters_.push_back(&b);
  pending_.push_back(&b);
}

void World::awakeIfReady(Behaviour& b) {
  if (!live_ || b.awoken_ || b.isDestroyed() || !b.gameObject().activeInHierarchy()) return;
  // Set before the call, so an awake() that toggles its own object, or throws, is not run a second
  // time.
  b.awoken_ = true;
  callComponent(b, Callback::Awake, [&] { b.awake(); });
}

void World::onBecameActive(GameObject& obj) {
  if (!live_) return;
  for (size_t i = 0; i < obj.components_.size(); ++i)
    if (auto* b = obj.components_[i]->asBehaviour()) awakeIfReady(*b);
}

void World::activate() {
  live_ = true;
  // Index loop: an awake() may create objects, which then wake on creation.
  for (size_t i = 0; i < behaviours_.size(); ++i) awakeIfReady(*behaviours_[i]);
}

void World::runPendingStarts() {
  startBatch_.clear();
  // With A, B and C waiting, B disabled, and A's start() registering D, the batch is compacted to
  // B, D is appended, and pending_ ends as B, D. D gets its chance to start on the next call.
  std::swap(startBatch_, pending_);
  // Those still waiting are compacted in place, in creation order; behaviours registered by
  // the starts below land in pending_, and come after them in creation order too.
  size_t kept = 0;
  for (size_t i = 0; i < startBatch_.size(); ++i) {
    Behaviour* b = startBatch_[i];
    if (b->isDestroyed() || b->started_) continue;
    if (b->awoken_ && b->enabled && b->gameObject().activeInHierarchy()) {
      b->started_ = true;
      callComponent(*b, Callback::Start, [&] { b->start(); });
    } else {
      startBatch_[kept++] = b;
    }
  }
  startBatch_.resize(kept);
  startBatch_.insert(startBatch_.end(), pending_.begin(), pending_.end());
  std::swap(startBatch_, pending_);
  startBatch_.clear();
}

void World::runUpdates() {
  if (dropUpdaters_) {
    std::erase_if(updaters_, [](const Behaviour* b) { return !b->hasUpdate_; });
    dropUpdaters_ = false;
  }
  // Iterates over a copy, because an update() may register behaviours and reallocate updaters_.
  // Those newcomers are not in the copy and so are not updated in this pass. The conditions are
  // tested just before each call, so a behaviour destroyed or disabled by an earlier update() is
  // skipped.
  snapshot_.assign(updaters_.begin(), updaters_.end());
  for (Behaviour* b : snapshot_)
    if (b->started_ && !b->isDestroyed() && b->enabled && b->gameObject().activeInHierarchy())
      callComponent(*b, Callback::Update, [&] { b->update(); });
}

void World::applicationQuit() {
  snapshot_.assign(behaviours_.begin(), behaviours_.end());
  // Unlike updates, this also reaches behaviours that are disabled, inactive or not yet started.
  for (Behaviour* b : snapshot_)
    if (!b->isDestroyed())
      callComponent(*b, Callback::ApplicationQuit, [&] { b->onApplicationQuit(); });
}

// With onlyMarked, frees just what destroy has flagged; otherwise it first flags every object,
// sparing those under a persistent root if keepPersistent is set. The steps must stay in order:
// detach, purge the lists, free single components, unlink, free objects.
void World::eraseObjects(bool onlyMarked, bool keepPersistent) {
  if (!onlyMarked) {
    for (auto& o : objects_) {
      if (o->destroyed_) continue;
      // The flag is read from the root, so a whole hierarchy stays or goes together.
      if (keepPersistent && o->transform().root().gameObject().persistent_) continue;
      for (auto& c : o->components_) {
        if (auto* b = c->asBehaviour(); b && engine_) engine_->scheduler().forget(b);
        c->destroyed_ = true;
      }
      o->destroyed_ = true;
    }
  }
  // Detach components of doomed objects first, then unlink and free them.
  for (auto& o : objects_)
    if (o->destroyed_)
      for (auto& c : o->components_) c->onDetach();
  // Components of doomed objects were detached just above, and this check keeps them from getting
  // onDetach twice.
  for (Component* c : destroyedComponents_)
    if (!c->gameObject().destroyed_) c->onDetach();

  // The test reads the behaviour itself, so the lists have to be purged while the components are
  // still allocated.
  auto gone = [](const Behaviour* b) { return b->isDestroyed(); };
  std::erase_if(behaviours_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(pending_, gone);

  for (Component* c : destroyedComponents_) {
    GameObject& o = c->gameObject();
    if (o.destroyed_) continue;
    std::erase_if(o.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    // The remembered getComponent answers may point at the component just freed.
    o.forgetFound();
  }
  destroyedComponents_.clear();

  for (auto& o : objects_) {
    if (!o->destroyed_) continue;
    Transform* p = o->transform().parent();
    // Only a surviving parent needs its child list corrected; a doomed one is freed with its list.
    if (p && !p->gameObject().destroyed_) {
      auto& sib = p->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), &o->transform()), sib.end());
    }
  }
  // Free in reverse creation order so that children (created later) go before parents.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if ((*it)->destroyed_) it->reset();
  if (std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; }) > 0)
    ++erasures_;
}

void World::flushDestroys() {
  if (!pendingDestroys_) return;
  // Cleared first, so that a destroy made from an onDetach during the erase raises it again for
  // the next flush.
  pendingDestroys_ = false;
  eraseObjects(true, false);
}

void World::clearScene() {
  eraseObjects(false, true);
  live_ = true;
}

}  // namespace vm
