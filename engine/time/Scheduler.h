#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace vm {

// Delayed calls and routines, in game time. Entries due in the same frame run in
// (due time, order of request); entries made during a phase wait for the next frame.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  void call(Behaviour* owner, Behaviour::Method m, double dueTime, float rate, long frame);
  void cancelCalls(const Behaviour* owner, Behaviour::Method m);  // m null: all of owner's
  bool hasCalls(const Behaviour* owner, Behaviour::Method m) const;

  // Runs the routine's body up to its first wait and schedules the rest.
  RoutineId start(Behaviour* owner, Routine routine, double now, long frame);
  void stop(RoutineId id);
  void stopAll(const Behaviour* owner);  // routines only
  void forget(const Behaviour* owner);   // routines and calls: the owner is going away
  void clear();

  // Frame phases.
  void runDue(double now, long frame);
  void runEndOfFrame(double now, long frame);

  size_t pendingCount() const { return due_.size() + endOfFrame_.size() + held_.size(); }

 private:
  struct Entry {
    double due;
    std::uint64_t seq;
    long frame;  // frame in which the entry was made
    Behaviour* owner;
    Behaviour::Method method;  // null for a routine
    float rate;                // < 0: not repeating
    Routine::Handle routine;
    RoutineId id;
  };
  void insert(const Entry& e);
  void park(Entry e, double now, long frame);  // file a routine by what it waits for
  void resume(Entry e, double now, long frame);
  void destroyRoutine(Entry& e);
  // Marks the routines now running (resumed, or started from inside one) that match.
  template <class Match>
  void stopRunning(Match match);

  // A heap on (due, seq), the next to run at the front: a call added every frame while game
  // time stands still (a frozen screen) costs a logarithm, not a shift of all the others.
  std::vector<Entry> due_;
  void reheap();
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> endBatch_;
  // Due entries made in the frame that runDue is running: they go back on the heap after it,
  // so that none of them keeps an older entry due now from its turn.
  std::vector<Entry> held_;
  // The routines inside a resume, innermost last: one stopped there (its object deactivated or
  // destroyed by its own body, say) is ended when it yields instead of being filed again.
  struct Running {
    RoutineId id;
    const Behaviour* owner;
    bool stopped;
  };
  std::vector<Running> running_;
  std::uint64_t seq_ = 0;
  RoutineId nextId_ = 1;
};

}  // namespace vm
