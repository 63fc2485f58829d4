#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace vm {

class GameObject;

enum class Space { Self, World };

// How a pose write reaches the trigger physics. A Teleport (the default: a station model carried
// ahead, a target put on a pose, an object sent back to its start) is tested for overlap at the
// new pose only: bodies on this transform or under it enter only what they land in. Driven
// motion (a step the game makes over time: along a path, toward a mark, walking) is swept from
// the pose at the last physics step, so nothing passed on the way is missed.
enum class Move { Teleport, Driven };

// The lists of moved transforms a world keeps, each drained by its own watcher: the trigger
// physics' volumes and the renderers' culling bounds.
enum class WatchList : std::uint8_t { Physics, Bounds };
inline constexpr int kWatchLists = 2;

// Position, rotation and scale of an object, relative to its parent. World values are
// cached and recomputed lazily after a change of this transform or any ancestor.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* getChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name (inactive ones included), or null.
  Transform* find(std::string_view name) const;
  bool isChildOf(const Transform& ancestor) const;
  Transform& root();

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const;
  void setLocalPosition(const Vec3& p, Move move = Move::Teleport);
  void setLocalRotation(const Quat& q, Move move = Move::Teleport);
  void setLocalScale(const Vec3& s);
  void setLocalEulerAngles(const Vec3& deg);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const;
  void setPosition(const Vec3& p, Move move = Move::Teleport);
  void setRotation(const Quat& q, Move move = Move::Teleport);
  void setEulerAngles(const Vec3& deg);
  void setPositionAndRotation(const Vec3& p, const Quat& q, Move move = Move::Teleport);

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;

  void translate(const Vec3& d, Space space = Space::Self);
  void rotate(const Vec3& eulerDeg, Space space = Space::Self);
  void rotate(const Vec3& axis, float deg, Space space = Space::Self);
  void rotateAround(const Vec3& point, const Vec3& axis, float deg);
  void lookAt(const Vec3& target, const Vec3& up = Vec3{0, 1, 0}, Move move = Move::Teleport);

  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const;

  // A watched transform (a trigger volume's, a renderer's) goes on its world's list of moved
  // ones when its world pose changes, an ancestor's change included; the watcher drains that
  // list and reads the pose of what it drained. Counted, for an object with several volumes.
  void watch(WatchList list = WatchList::Physics);
  void unwatch(WatchList list = WatchList::Physics);
  // The world's teleport count at this transform's last teleport (its own writes and parent
  // changes; an ancestor's show on the ancestor). Zero before the first.
  std::uint64_t teleportStamp() const { return teleportStamp_; }

 private:
  friend class GameObject;
  friend class World;
  void markDirty();
  void moved(Move move);
  void updateWorld() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  mutable Vec3 worldPosition_{0};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1};
  mutable bool dirty_ = false;
  std::uint16_t watchers_[kWatchLists] = {};
  std::int32_t movedAt_[kWatchLists] = {-1, -1};  // index in each moved list, -1 while not on it
  std::uint64_t teleportStamp_ = 0;
};

}  // namespace vm
