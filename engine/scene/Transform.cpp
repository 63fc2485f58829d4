/*
 * Stores each object's pose as local values and derives the world pose on demand. Setters write
 * local values, converting world input through the parent, and end in moved, which marks the
 * subtree dirty and lists watched transforms with the world. Getters go through updateWorld, which
 * brings the ancestors up to date first and then caches the result.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace vm {

// Below a dirty transform everything is dirty already (a world pose is brought up to date only
// after its parent's), and watched ones were listed when they became dirty.
void Transform::markDirty() {
  if (dirty_) return;
  dirty_ = true;
  // An index of -1 means not listed yet, so a transform that moves twice between drains appears
  // once in each list.
  for (int l = 0; l < kWatchLists; ++l)
    if (watchers_[l] && movedAt_[l] < 0)
      movedAt_[l] = owner_->world().listMoved(*this, static_cast<WatchList>(l));
  for (Transform* c : children_) c->markDirty();
}

void Transform::watch(WatchList list) {
  const auto l = static_cast<size_t>(list);
  ++watchers_[l];
  // Dirty now, it would miss the marks that stop here.
  if (dirty_ && movedAt_[l] < 0) movedAt_[l] = owner_->world().listMoved(*this, list);
}

void Transform::unwatch(WatchList list) {
  const auto l = static_cast<size_t>(list);
  // An unwatch without a matching watch is ignored, and only the last one takes the transform off
  // the list. Without that, the list would keep a pointer to a transform that is no longer
  // watched.
  if (!watchers_[l] || --watchers_[l] > 0 || movedAt_[l] < 0) return;
  owner_->world().unlistMoved(movedAt_[l], list);
  movedAt_[l] = -1;
}

void Transform::moved(Move move) {
  markDirty();
  // Only the transform that was written gets the stamp; its children are marked dirty but keep
  // their own stamps.
  if (move == Move::Teleport) teleportStamp_ = owner_->world().countTeleport();
}

void Transform::updateWorld() const {
  if (!dirty_) return;
  if (parent_) {
    parent_->updateWorld();
    // Rotations compose parent first. Scales multiply per axis, so the local offset is scaled,
    // then rotated, then added: a parent at x = 10 with scale 2 and no rotation puts a child at
    // local x = 3 at world x = 16.
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = parent_->worldScale_ * localScale_;
    worldPosition_ =
        parent_->worldPosition_ + parent_->worldRotation_ * (parent_->worldScale_ * localPosition_);
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldPosition_ = localPosition_;
  }
  dirty_ = false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read while the old parent is still linked, since these getters compute through parent_. The
  // reads also clear this transform's dirty flag, so the markDirty below runs in full.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      Quat pr = parent_->rotation();
      Vec3 ps = parent_->lossyScale();
      // Undoes the parent's pose in reverse order: subtract position, unrotate, divide by scale.
      // The new parent's scale must be nonzero on every axis. With worldPositionStays false the
      // local values are kept, and the object moves with its new parent.
      localRotation_ = glm::inverse(pr) * wr;
      localScale_ = ws / ps;
      localPosition_ = (glm::inverse(pr) * (wp - parent_->position())) / ps;
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  moved(Move::Teleport);
  // Comes after the new link and pose are in place, because the active state depends on the new
  // parent and onActiveChanged may read the pose.
  owner_->refreshActiveInHierarchy();
}

Transform* Transform::find(std::string_view name) const {
  for (Transform* c : children_)
    if (c->owner_->name() == name) return c;
  return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Vec3 Transform::localEulerAngles() const {
  return math::eulerAngles(localRotation_);
}

void Transform::setLocalPosition(const Vec3& p, Move move) {
  localPosition_ = p;
  moved(move);
}

void Transform::setLocalRotation(const Quat& q, Move move) {
  // Normalized on each write, so that rounding does not build up when rotate multiplies onto the
  // stored value repeatedly.
  localRotation_ = glm::normalize(q);
  moved(move);
}

void Transform::setLocalScale(const Vec3& s) {
  localScale_ = s;
  moved(Move::Teleport);
}

void Transform::setLocalEulerAngles(const Vec3& deg) {
  setLocalRotation(math::euler(deg));
}

Vec3 Transform::position() const {
  updateWorld();
  return worldPosition_;
}

Quat Transform::rotation() const {
  updateWorld();
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  updateWorld();
  return worldScale_;
}

Vec3 Transform::eulerAngles() const {
  return math::eulerAngles(rotation());
}

void Transform::setPosition(const Vec3& p, Move move) {
  // The inverse of updateWorld's formula: with an unrotated parent at x = 10 and scale 2, world x
  // = 16 becomes local x = 3.
  if (parent_)
    localPosition_ =
        (glm::inverse(parent_->rotation()) * (p - parent_->position())) / parent_->lossyScale();
  else
    localPosition_ = p;
  moved(move);
}

void Transform::setRotation(const Quat& q, Move move) {
  localRotation_ =
      parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
  moved(move);
}

void Transform::setEulerAngles(const Vec3& deg) {
  setRotation(math::euler(deg));
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q, Move move) {
  setPosition(p, move);
  setRotation(q, move);
}

Vec3 Transform::forward() const {
  return rotation() * math::kForward;
}
Vec3 Transform::right() const {
  return rotation() * math::kRight;
}
Vec3 Transform::up() const {
  return rotation() * math::kUp;
}

void Transform::translate(const Vec3& d, Space space) {
  // Self moves along the object's own axes but ignores scale, so d is a distance in world units
  // either way.
  setPosition(position() + (space == Space::Self ? rotation() * d : d));
}

void Transform::rotate(const Vec3& eulerDeg, Space space) {
  Quat r = math::euler(eulerDeg);
  // Multiplying on the right turns about the object's own axes; multiplying on the left, as below,
  // turns about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::rotate(const Vec3& axis, float deg, Space space) {
  Quat r = math::angleAxis(deg, axis);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float deg) {
  Quat r = math::angleAxis(deg, axis);
  Vec3 p = position();
  // Swings the offset from the point, then turns the object by the same rotation. For a point at x
  // = 1 and an object at x = 3, a half turn about y puts it at x = -1.
  setPosition(point + r * (p - point));
  setRotation(r * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& up, Move move) {
  setRotation(math::lookRotation(target - position(), up), move);
}

Vec3 Transform::transformPoint(const Vec3& local) const {
  return position() + rotation() * (lossyScale() * local);
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  return (glm::inverse(rotation()) * (world - position())) / lossyScale();
}

Vec3 Transform::transformDirection(const Vec3& local) const {
  return rotation() * local;
}

}  // namespace vm
