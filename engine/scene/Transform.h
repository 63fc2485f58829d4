#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace vm {

class GameObject;

enum class Space { Self, World };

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
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);
  void setLocalEulerAngles(const Vec3& deg);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setEulerAngles(const Vec3& deg);
  void setPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;

  void translate(const Vec3& d, Space space = Space::Self);
  void rotate(const Vec3& eulerDeg, Space space = Space::Self);
  void rotate(const Vec3& axis, float deg, Space space = Space::Self);
  void rotateAround(const Vec3& point, const Vec3& axis, float deg);
  void lookAt(const Vec3& target, const Vec3& up = Vec3{0, 1, 0});

  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const;

  // Grows by one whenever this transform's world pose changes (an ancestor's change included).
  unsigned version() const { return version_; }

 private:
  friend class GameObject;
  friend class World;
  void markDirty();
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
  unsigned version_ = 0;
};

}  // namespace vm
