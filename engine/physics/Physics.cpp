#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentCall.h"
#include "engine/scene/GameObject.h"

// Broad phase: the volumes sit in a balanced bounding-volume tree. A line is kilometres of
// track in any direction, with volumes from 0.2 m walls to 30 m zones, bunched at stations:
// a uniform grid would need a cell size that suits all of them, and one sorted axis turns into
// a linear scan wherever the line runs across that axis. The tree adapts to any layout, answers
// a mover's swept box in O(log n), and a volume moved by code (a station model carried ahead of
// the train) costs one leaf reinsertion, not a rebuild. Volumes' transforms are watched, so
// that move reaches the physics on the world's list of moved transforms, and a step visits
// only what moved.
//
// Movers are few (the rig, the passenger groups, the child), so they are tested against each
// other pairwise, with their relative motion.

namespace vm {

using physics::Aabb;
using physics::Shape;

namespace {

// A crossing without overlap at either end must reach this far into the volume, so that
// touching a face, or float noise at one, is not taken for passing through.
constexpr float kSkin = 0.01f;
// Metres around a mover's sweep within which its volumes are gathered at once: a train at full
// speed leaves them after a few frames, one standing at a platform never does.
constexpr float kNearMargin = 3.0f;

Shape shapeOf(const Collider& c) {
  const Transform& t = c.transform();
  Vec3 s = t.lossyScale();
  if (c.kind() == Collider::Kind::Box) {
    const auto& b = static_cast<const BoxCollider&>(c);
    return Shape::box(t.transformPoint(b.center), t.rotation(), b.size * s * 0.5f);
  }
  const auto& sp = static_cast<const SphereCollider&>(c);
  float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return Shape::sphere(t.transformPoint(sp.center), sp.radius * k);
}

bool live(const Collider& c) {
  return c.enabled && !c.isDestroyed() && c.gameObject().activeInHierarchy();
}

bool moverBefore(const Collider& a, const Collider& b, std::uint32_t aSeq, std::uint32_t bSeq) {
  std::uint64_t ia = a.gameObject().id();
  std::uint64_t ib = b.gameObject().id();
  return ia != ib ? ia < ib : aSeq < bSeq;
}

}  // namespace

Physics::Physics(Engine& engine) : engine_(engine) {
  volumes_.reserve(256);
  shapes_.reserve(256);
  movers_.reserve(16);
  candidates_.reserve(64);
  fresh_.reserve(256);
  moved_.reserve(256);
  events_.reserve(32);
}

Physics::~Physics() {
  for (Volume& v : volumes_) v.c->physics_ = nullptr;
  for (Mover& m : movers_) m.c->physics_ = nullptr;
}

// ---- registration ----

void Physics::add(Collider& c) {
  c.physics_ = this;
  c.seq_ = nextSeq_++;
  if (c.gameObject().getComponent<Rigidbody>())
    addMover(c);
  else
    addVolume(c);
}

void Physics::remove(Collider& c) {
  forget(c);
  if (c.mover_)
    removeMover(c.slot_);
  else
    removeVolume(c.slot_);
  c.physics_ = nullptr;
  c.slot_ = -1;
}

void Physics::reclassify(GameObject& obj) {
  bool wantMover = obj.getComponent<Rigidbody>() != nullptr;
  for (size_t i = 0; i < obj.components().size(); ++i) {
    auto* c = dynamic_cast<Collider*>(obj.components()[i].get());
    if (!c || c->physics_ != this || c->mover_ == wantMover) continue;
    // Its pairs start afresh in its new role.
    forget(*c);
    if (c->mover_) {
      removeMover(c->slot_);
      addVolume(*c);
    } else {
      removeVolume(c->slot_);
      addMover(*c);
    }
  }
}

// A teleport of the body or of anything that carries it, since its pose was last taken.
bool Physics::teleported(const Mover& m) const {
  for (const Transform* t = &m.c->transform(); t; t = t->parent())
    if (t->teleportStamp() > teleportsSeen_) return true;
  return false;
}

void Physics::addVolume(Collider& c) {
  c.mover_ = false;
  c.slot_ = static_cast<std::int32_t>(volumes_.size());
  volumes_.push_back(Volume{&c, -1});
  shapes_.emplace_back();
  c.transform().watch();
  refresh(c);
}

void Physics::refresh(Collider& c) {
  if (c.fresh_) return;
  c.fresh_ = true;
  fresh_.push_back(&c);
}

void Physics::removeVolume(int slot) {
  Volume& v = volumes_[static_cast<size_t>(slot)];
  v.c->transform().unwatch();
  if (v.c->fresh_) {
    std::erase(fresh_, v.c);
    v.c->fresh_ = false;
  }
  if (v.leaf >= 0) tree_.remove(v.leaf);
  if (static_cast<size_t>(slot) + 1 != volumes_.size()) {
    v = volumes_.back();
    shapes_[static_cast<size_t>(slot)] = shapes_.back();
    v.c->slot_ = slot;
    if (v.leaf >= 0) tree_.setPayload(v.leaf, slot);
  }
  volumes_.pop_back();
  shapes_.pop_back();
}

void Physics::addMover(Collider& c) {
  c.mover_ = true;
  auto at = std::find_if(movers_.begin(), movers_.end(),
                         [&](const Mover& m) { return moverBefore(c, *m.c, c.seq_, m.c->seq_); });
  Mover m;
  m.c = &c;
  // Room for what a train meets at once along a full line, so that driving it allocates nothing.
  m.volumePairs.reserve(64);
  m.moverPairs.reserve(16);
  m.near.leaves.reserve(512);
  at = movers_.insert(at, std::move(m));
  for (auto it = at; it != movers_.end(); ++it)
    it->c->slot_ = static_cast<std::int32_t>(it - movers_.begin());
}

void Physics::removeMover(int slot) {
  movers_.erase(movers_.begin() + slot);
  for (size_t i = static_cast<size_t>(slot); i < movers_.size(); ++i)
    movers_[i].c->slot_ = static_cast<std::int32_t>(i);
}

// Drops every pair and undelivered enter that involves `c`.
void Physics::forget(const Collider& c) {
  auto involves = [&](const Pair& p) { return p.other == &c; };
  for (Mover& m : movers_) {
    std::erase_if(m.volumePairs, involves);
    std::erase_if(m.moverPairs, involves);
    if (m.c == &c) {
      m.volumePairs.clear();
      m.moverPairs.clear();
    }
  }
  for (Event& e : events_)
    if (e.a == &c || e.b == &c) e.a = e.b = nullptr;
}

// ---- the step ----

void Physics::step() {
  syncVolumes();
  sweepMovers();
}

// Only volumes that were added, reshaped or moved (their transform or an ancestor's) since the
// last step are visited: each is recomputed and reinserted in the tree.
void Physics::syncVolumes() {
  engine_.world().drainMoved(moved_);
  for (Transform* t : moved_)
    for (const auto& comp : t->gameObject().components())
      if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->physics_ == this && !c->mover_)
        refresh(*c);
  for (Collider* c : fresh_) {
    c->fresh_ = false;
    place(volumes_[static_cast<size_t>(c->slot_)], static_cast<size_t>(c->slot_));
  }
  fresh_.clear();
}

void Physics::place(Volume& v, size_t slot) {
  v.placed = stamp_ + 1;
  Shape& shape = shapes_[slot];
  shape = shapeOf(*v.c);
  if (v.leaf < 0)
    v.leaf = tree_.insert(shape.bounds(), static_cast<int>(slot));
  else
    tree_.update(v.leaf, shape.bounds());
}

void Physics::sweepMovers() {
  ++stamp_;
  events_.clear();
  for (Mover& m : movers_) prepare(m);
  for (Mover& m : movers_)
    if (m.live) detectVolumes(m);
  for (size_t i = 0; i < movers_.size(); ++i)
    for (size_t j = i + 1; j < movers_.size(); ++j) detectMovers(movers_[i], movers_[j]);
  auto stale = [&](const Pair& p) { return p.stamp != stamp_; };
  for (Mover& m : movers_) {
    std::erase_if(m.volumePairs, stale);
    std::erase_if(m.moverPairs, stale);
    if (m.live) {
      m.prev = m.cur;
      m.hasPrev = true;
    }
  }
  // Handlers below may teleport: those writes count against the next step.
  teleportsSeen_ = engine_.world().teleports();
  std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
    if (x.t != y.t) return x.t < y.t;
    if (x.aObject != y.aObject) return x.aObject < y.aObject;
    if (x.aSeq != y.aSeq) return x.aSeq < y.aSeq;
    if (x.bObject != y.bObject) return x.bObject < y.bObject;
    return x.bSeq < y.bSeq;
  });
  deliver();
}

void Physics::prepare(Mover& m) {
  m.live = live(*m.c);
  if (!m.live) {
    // An idle mover's pairs go stale this step; when it comes back, its first step does not
    // sweep.
    m.hasPrev = false;
    return;
  }
  m.cur = shapeOf(*m.c);
  const bool sameFrame = m.hasPrev && m.cur.sameFrame(m.prev);
  m.still = sameFrame && m.cur.center == m.prev.center;
  if (!m.hasPrev || teleported(m)) {
    m.prev = m.cur;
    m.turned = !m.cur.sameFrame(m.prev);
  } else {
    m.turned = !sameFrame;
  }
  m.d = m.cur.center - m.prev.center;
  // A crossing must show in the current orientation's sweep, so its box bounds the candidates.
  Aabb now = m.cur.bounds();
  m.swept = now.merged(now.shifted(-m.d));
}

void Physics::detectVolumes(Mover& m) {
  candidates_.clear();
  tree_.query(m.swept, kNearMargin, m.near, [this](int slot) { candidates_.push_back(slot); });
  Motion a{&m.cur, &m.prev, m.d, m.turned};
  for (int slot : candidates_) {
    const Volume& v = volumes_[static_cast<size_t>(slot)];
    Collider& vc = *v.c;
    // No volume shares the mover's object: a Rigidbody makes every collider there a mover.
    if (!live(vc) || !(vc.isTrigger || m.c->isTrigger)) continue;
    const Shape& shape = shapes_[static_cast<size_t>(slot)];
    meet(a, {&shape, &shape, Vec3(0), false}, m.still && v.placed != stamp_, m.volumePairs, *m.c,
         vc);
  }
}

void Physics::detectMovers(Mover& a, Mover& b) {
  if (!a.live || !b.live || &a.c->gameObject() == &b.c->gameObject()) return;
  if (!(a.c->isTrigger || b.c->isTrigger) || !a.swept.overlaps(b.swept)) return;
  meet({&a.cur, &a.prev, a.d, a.turned}, {&b.cur, &b.prev, b.d, b.turned}, a.still && b.still,
       a.moverPairs, *a.c, *b.c);
}

// Judges the two motions against what `pairs` remembers of `self` and `other`, and keeps the
// pair and the recorded enters in step with the outcome.
void Physics::meet(const Motion& a, const Motion& b, bool unchanged, std::vector<Pair>& pairs,
                   Collider& self, Collider& other) {
  Pair* pair = nullptr;
  for (Pair& p : pairs)
    if (p.other == &other) pair = &p;
  if (pair && unchanged) {
    pair->stamp = stamp_;
    return;
  }
  float t = 0;
  switch (judge(a, b, pair != nullptr, t)) {
    case Outcome::None:
      break;
    case Outcome::Stays:
      pair->stamp = stamp_;
      break;
    case Outcome::Enters:
      pairs.push_back(Pair{&other, stamp_});
      record(t, self, other);
      break;
    case Outcome::Crosses:
      record(t, self, other);
      break;
  }
}

// Overlap now decides for a remembered pair. A new pair enters if it overlaps now, or if the
// motion carried one through the other during the frame. The motion is swept relative to b, in
// the current orientations; a shape that turned is also swept in its previous orientation, and a
// crossing must show in both, so that a turn cannot graze a volume the body never reached (a
// wall just left behind, touched by the rear corner of the turned shape at its old centre).
Physics::Outcome Physics::judge(const Motion& a, const Motion& b, bool remembered, float& t) {
  bool now = physics::overlap(*a.cur, *b.cur);
  if (remembered) return now ? Outcome::Stays : Outcome::None;
  Vec3 rel = a.d - b.d;
  bool turned = a.turned || b.turned;
  bool moved = turned || rel != Vec3(0);
  Shape aStart = a.cur->translated(-a.d);
  Shape bStart = b.cur->translated(-b.d);
  if (now) {
    t = 0;
    if (!moved) return Outcome::Enters;
    // Contact fraction for the ordering: the mean of the two orientations where both meet.
    float sum = 0;
    int hits = 0;
    float hit;
    if (physics::sweep(aStart, bStart, rel, 0, hit)) {
      sum += hit;
      ++hits;
    }
    if (turned && physics::sweep(*a.prev, *b.prev, rel, 0, hit)) {
      sum += hit;
      ++hits;
    }
    t = hits ? sum / static_cast<float>(hits) : 1.0f;
    return Outcome::Enters;
  }
  if (!moved) return Outcome::None;
  float t1;
  if (!physics::sweep(aStart, bStart, rel, kSkin, t1)) return Outcome::None;
  if (turned) {
    float t2;
    if (!physics::sweep(*a.prev, *b.prev, rel, kSkin, t2)) return Outcome::None;
    t1 = 0.5f * (t1 + t2);
  }
  t = t1;
  return Outcome::Crosses;
}

void Physics::record(float t, Collider& a, Collider& b) {
  events_.push_back(Event{t, a.gameObject().id(), a.seq_, b.gameObject().id(), b.seq_, &a, &b});
}

namespace {

// Every behaviour of `to`, enabled or not, while `to` stays active. Components added by a
// handler wait for the next enter.
void deliverTo(GameObject& to, GameObject& other) {
  size_t n = to.components().size();
  for (size_t i = 0; i < n; ++i) {
    if (to.isDestroyed() || !to.activeInHierarchy()) return;
    auto* b = dynamic_cast<Behaviour*>(to.components()[i].get());
    if (b && !b->isDestroyed())
      callComponent(*b, Callback::TriggerEnter, [&] { b->onTriggerEnter(other); });
  }
}

}  // namespace

void Physics::deliver() {
  // Handlers may move, switch off, deactivate or destroy anything: each enter is checked when
  // its turn comes, and one whose colliders are gone, off or inactive by then is dropped.
  for (size_t i = 0; i < events_.size(); ++i) {
    Collider* a = events_[i].a;
    Collider* b = events_[i].b;
    if (!a || !b || !live(*a) || !live(*b)) continue;
    GameObject& ao = a->gameObject();
    GameObject& bo = b->gameObject();
    deliverTo(ao, bo);
    if (!events_[i].a || !events_[i].b) continue;  // torn down at once by a handler
    deliverTo(bo, ao);
  }
  events_.clear();
}

// ---- queries ----

bool Physics::overlaps(const Collider& a, const Collider& b) {
  return physics::overlap(shapeOf(a), shapeOf(b));
}

void Physics::overlapsOf(const Collider& c, std::vector<Collider*>& out) const {
  size_t first = out.size();
  for (const Mover& m : movers_) {
    if (m.c == &c) {
      for (const Pair& p : m.volumePairs) out.push_back(p.other);
      for (const Pair& p : m.moverPairs) out.push_back(p.other);
      continue;
    }
    for (const Pair& p : m.volumePairs)
      if (p.other == &c) out.push_back(m.c);
    for (const Pair& p : m.moverPairs)
      if (p.other == &c) out.push_back(m.c);
  }
  std::sort(
      out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
      [](const Collider* x, const Collider* y) { return moverBefore(*x, *y, x->seq_, y->seq_); });
}

}  // namespace vm
