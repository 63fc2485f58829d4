#pragma once
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vm {

class Physics;

// A trigger volume. On an object that also carries a Rigidbody it is a mover, swept each step
// from its previous pose to its current one; anywhere else it is a volume that movers enter.
class Collider : public Component {
 public:
  bool enabled = true;
  bool isTrigger = true;  // an enter needs a trigger on at least one side

  enum class Kind : std::uint8_t { Box, Sphere };
  Kind kind() const { return kind_; }
  // True while the object carries a Rigidbody.
  bool isMover() const { return mover_; }
  // A volume's shape fields (center, size, radius) are read when it is placed and whenever its
  // transform moves. Code that changes them on a volume already in the scene calls this, so
  // the next step sees the new shape.
  void reshaped();

 protected:
  explicit Collider(Kind kind) : kind_(kind) {}
  void onAttach() override;
  void onDetach() override;

 private:
  friend class Physics;
  Kind kind_;
  bool mover_ = false;
  Physics* physics_ = nullptr;
  std::uint32_t seq_ = 0;   // registration order, the last tie-break
  std::int32_t slot_ = -1;  // index in the physics volume or mover list
  bool fresh_ = false;      // a volume waiting to be (re)placed
};

// An oriented box: honours the object's world rotation and lossy scale.
class BoxCollider : public Collider {
 public:
  Vec3 center{0};  // in the object's local space
  Vec3 size{1};    // full edge lengths, local space

  BoxCollider() : Collider(Kind::Box) {}
};

class SphereCollider : public Collider {
 public:
  Vec3 center{0};       // in the object's local space
  float radius = 0.5f;  // scaled by the largest absolute component of the lossy scale

  SphereCollider() : Collider(Kind::Sphere) {}
};

}  // namespace vm
