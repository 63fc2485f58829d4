#pragma once
// Trigger detection. Each step sweeps every mover (a collider on an object with a Rigidbody)
// from its pose at the previous step to its current pose, against the volumes (every other
// collider) and the other movers, and delivers onTriggerEnter for the pairs that began to
// touch, in the order they were met along the motion. A mover that was teleported since the
// previous step (see Rigidbody.h) is not swept: it is tested where it landed only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/AabbTree.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"

namespace vm {

class Engine;
class GameObject;
class Transform;

class Physics {
 public:
  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The trigger phase of a frame: syncVolumes(), then sweepMovers().
  void step();
  // Picks up volumes added, moved or reshaped since the last step, and only those.
  void syncVolumes();
  // Finds this step's enters and delivers them.
  void sweepMovers();

  // Whether two colliders touch at their current poses (shapes only: enabled, active and the
  // remembered pairs play no part).
  static bool overlaps(const Collider& a, const Collider& b);
  // The colliders that `c` was found overlapping at the last step, in creation order.
  void overlapsOf(const Collider& c, std::vector<Collider*>& out) const;

  std::size_t volumeCount() const { return volumes_.size(); }
  std::size_t moverCount() const { return movers_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Pair {
    Collider* other;
    std::uint32_t stamp;  // the step that last saw the pair overlapping
  };
  // What the per-step check of every volume reads, kept small; the world shape sits apart in
  // shapes_, at the same index.
  struct Volume {
    Collider* c = nullptr;
    int leaf = -1;             // not in the tree yet
    std::uint32_t placed = 0;  // the step its shape was last taken for
  };
  struct Mover {
    Collider* c = nullptr;
    physics::Shape cur;
    physics::Shape prev;  // the pose at the previous step
    Vec3 d{0};            // centre motion since then
    physics::Aabb swept;
    bool hasPrev = false;
    bool live = false;
    bool turned = false;
    bool still = false;  // its shape is the one of the previous step, to the bit
    std::vector<Pair> volumePairs;
    std::vector<Pair> moverPairs;           // with movers later in the list
    physics::AabbTree::Neighbourhood near;  // the volumes around its recent sweeps
  };
  // One side of a pair in motion: where it is, where it was, and how its centre moved.
  struct Motion {
    const physics::Shape* cur;
    const physics::Shape* prev;
    Vec3 d;
    bool turned;
  };
  enum class Outcome { None, Stays, Enters, Crosses };
  struct Event {
    float t;  // fraction of the frame's motion at first contact
    std::uint64_t aObject;
    std::uint32_t aSeq;
    std::uint64_t bObject;
    std::uint32_t bSeq;
    Collider* a;  // the mover
    Collider* b;  // the volume, or the mover later in the list
  };

  void add(Collider& c);
  void remove(Collider& c);
  void reclassify(GameObject& obj);
  bool teleported(const Mover& m) const;

  void addVolume(Collider& c);
  void refresh(Collider& c);
  void place(Volume& v, size_t slot);
  void removeVolume(int slot);
  void addMover(Collider& c);
  void removeMover(int slot);
  void forget(const Collider& c);

  void prepare(Mover& m);
  void detectVolumes(Mover& m);
  void detectMovers(Mover& a, Mover& b);
  static Outcome judge(const Motion& a, const Motion& b, bool remembered, float& t);
  void record(float t, Collider& a, Collider& b);
  // `unchanged`: both shapes are those of the previous step, so a remembered pair, which
  // overlapped then, still does.
  void meet(const Motion& a, const Motion& b, bool unchanged, std::vector<Pair>& pairs,
            Collider& self, Collider& other);
  void deliver();

  Engine& engine_;
  physics::AabbTree tree_;
  std::vector<Volume> volumes_;
  std::vector<physics::Shape> shapes_;
  std::vector<Mover> movers_;  // by (object id, registration order)
  std::vector<int> candidates_;
  std::vector<Collider*> fresh_;  // volumes to (re)place at the next sync
  std::vector<Transform*> moved_;
  std::vector<Event> events_;
  std::uint32_t nextSeq_ = 1;
  std::uint32_t stamp_ = 0;
  std::uint64_t teleportsSeen_ = 0;  // the world's teleport count when poses were last taken
};

}  // namespace vm
