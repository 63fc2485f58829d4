#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace vm {

class Behaviour;
class Engine;

// The objects of the loaded scene (and those kept across loads), in creation order.
class World {
 public:
  explicit World(Engine* engine = nullptr);
  ~World();

  Engine* engine() const { return engine_; }

  GameObject& create(std::string name, Transform* parent = nullptr);
  // Deferred to the end of the frame; the object and its children are gone from lookups at once.
  void destroy(GameObject& obj);
  void destroy(Component& c);

  // Active objects only, in creation order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  void findGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  // A path of names from a root: "Canvas/HUD/Throttle" (inactive objects included).
  GameObject* findPath(std::string_view path) const;
  // Any object by name, active or not (for builders and tests).
  GameObject* findAny(std::string_view name) const;

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Grows each time objects are freed: a holder of pointers to objects it does not own looks
  // them up again when this has moved.
  std::uint64_t erasures() const { return erasures_; }
  // Teleports made so far (see Move): the physics tells a teleported body by a stamp newer than
  // the count it last stepped at.
  std::uint64_t teleports() const { return teleports_; }
  std::uint64_t countTeleport() { return ++teleports_; }
  // Hands over, in `out` (whose old contents go), the transforms watched for `list` whose world
  // pose changed since its last drain (see Transform::watch), each once, and starts it anew.
  void drainMoved(std::vector<Transform*>& out, WatchList list = WatchList::Physics);

  // The scene comes to life: awake() for every active object's behaviours, in creation order.
  void activate();
  bool live() const { return live_; }
  // Objects created from now until activate() wake together, once the scene is whole.
  void beginBuild() { live_ = false; }

  // Frame phases.
  void runPendingStarts();
  void runUpdates();
  void flushDestroys();
  void applicationQuit();

  // Removes every object not marked to survive loads (at once; used between scenes).
  void clearScene();
  // Every object, kept ones too, detached and freed (the engine's last step).
  void teardown();

  // Engine-internal hooks.
  void registerBehaviour(Behaviour& b);
  void awakeIfReady(Behaviour& b);
  void onBecameActive(GameObject& obj);
  // A behaviour turned out to have no update() of its own: it leaves the list next frame.
  void dropFromUpdates() { dropUpdaters_ = true; }

 private:
  friend class Transform;
  std::int32_t listMoved(Transform& t, WatchList list);
  void unlistMoved(std::int32_t at, WatchList list);
  void markDestroyed(GameObject& obj);
  void eraseObjects(bool onlyMarked, bool keepPersistent);

  Engine* engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;  // creation order
  std::vector<Behaviour*> updaters_;    // those of them with an update() of their own
  bool dropUpdaters_ = false;           // some turned out to have none
  std::vector<Behaviour*> snapshot_;
  std::vector<Behaviour*> pending_;  // awaiting start()
  std::vector<Behaviour*> startBatch_;
  std::uint64_t nextId_ = 1;
  std::uint64_t erasures_ = 0;
  std::uint64_t teleports_ = 0;
  std::vector<Transform*> moved_[kWatchLists];
  bool live_ = true;
  bool pendingDestroys_ = false;
  std::vector<Component*> destroyedComponents_;
};

}  // namespace vm
