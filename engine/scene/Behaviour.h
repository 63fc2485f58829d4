#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace vm {

class GameObject;

// A scripted component. The engine calls, in this order: awake() once when its object is
// first active, start() once before its first update(), then update() every frame while the
// object is active and the behaviour enabled. onTriggerEnter() reaches every behaviour of
// both objects, enabled or not, while the object is active.
class Behaviour : public Component {
 public:
  bool enabled = true;

  Behaviour* asBehaviour() final { return this; }

  virtual void awake() {}
  virtual void start() {}
  // Not overridden, it takes the behaviour off the world's update list.
  virtual void update();
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onApplicationQuit() {}
  // A named event fired by an animation clip on this object's Animator.
  virtual void onAnimationEvent(std::string_view /*name*/) {}

  bool isActiveAndEnabled() const;

  // Calls `method` after `seconds` of game time, even while this behaviour is disabled.
  template <class T>
  void invoke(void (T::*method)(), float seconds) {
    scheduleCall(static_cast<Method>(method), seconds, -1.0f);
  }
  // Calls `method` after `delay`, then every `rate` seconds.
  template <class T>
  void invokeRepeating(void (T::*method)(), float delay, float rate) {
    scheduleCall(static_cast<Method>(method), delay, rate);
  }
  template <class T>
  void cancelInvoke(void (T::*method)()) {
    cancelCalls(static_cast<Method>(method));
  }
  void cancelInvoke() { cancelCalls(nullptr); }
  template <class T>
  bool isInvoking(void (T::*method)()) const {
    return hasCalls(static_cast<Method>(method));
  }

  // Runs the routine up to its first wait, then resumes it in game time. It ends when its
  // object is deactivated or destroyed.
  RoutineId startCoroutine(Routine routine);
  void stopCoroutine(RoutineId id);
  void stopAllCoroutines();

  using Method = void (Behaviour::*)();

 protected:
  void onActiveChanged(bool active) override;

 private:
  friend class World;
  void scheduleCall(Method m, float delay, float rate);
  void cancelCalls(Method m);
  bool hasCalls(Method m) const;

  bool awoken_ = false;
  bool started_ = false;
  bool hasUpdate_ = true;    // until the empty update() shows otherwise
  std::uint64_t order_ = 0;  // creation order, for update order
};

}  // namespace vm
