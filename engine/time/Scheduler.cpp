/*
 * Runs delayed method calls and coroutine routines in game time. Calls and timed routines share
 * one heap, which runDue drains up to the current time; routines waiting for the end of the frame
 * sit in their own list, which runEndOfFrame empties. A routine passes through resume, which runs
 * it to its next wait, and park, which files it again. The scheduler owns the coroutine handles it
 * holds, so a routine that ends or is stopped must be destroyed exactly once.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/scene/ComponentCall.h"

namespace vm {

namespace {
// Frame times are floats: a wait whose due time lies within this much of the frame's time is
// due, so that 80 frames of 0.02 s end a 1.6 s wait.
constexpr double kDueTolerance = 1e-5;

// The heap's order: `a` runs after `b`.
template <class Entry>
bool runsAfter(const Entry& a, const Entry& b) {
  // The standard heap keeps its greatest element in front, so "greater" here means later. With
  // equal due times, seq 3 runs before seq 5.
  return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}
}  // namespace

Scheduler::Scheduler() {
  // Starting capacities, not limits.
  due_.reserve(64);
  endOfFrame_.reserve(16);
  endBatch_.reserve(16);
  held_.reserve(16);
  running_.reserve(8);
}

Scheduler::~Scheduler() {
  clear();
}

void Scheduler::clear() {
  for (auto& e : due_) destroyRoutine(e);
  for (auto& e : endOfFrame_) destroyRoutine(e);
  for (auto& e : held_) destroyRoutine(e);
  due_.clear();
  endOfFrame_.clear();
  held_.clear();
}

void Scheduler::destroyRoutine(Entry& e) {
  if (e.routine) e.routine.destroy();
  e.routine = {};
}

void Scheduler::insert(const Entry& e) {
  due_.push_back(e);
  std::push_heap(due_.begin(), due_.end(), runsAfter<Entry>);
}

void Scheduler::reheap() {
  std::make_heap(due_.begin(), due_.end(), runsAfter<Entry>);
}

void Scheduler::call(Behaviour* owner, Behaviour::Method m, double dueTime, float rate,
                     long frame) {
  // The empty handle marks this entry as a call; runDue tells the two kinds apart by it.
  insert(Entry{dueTime, seq_++, frame, owner, m, rate, {}, 0});
}

namespace {
// The delayed calls of `owner` to `m` (to any method when `m` is null).
auto callsOf(const Behaviour* owner, Behaviour::Method m) {
  return [owner, m](const auto& e) {
    return e.owner == owner && e.method && (m == nullptr || e.method == m);
  };
}
}  // namespace

void Scheduler::cancelCalls(const Behaviour* owner, Behaviour::Method m) {
  // Erasing from the middle breaks the heap order, so it is rebuilt if anything went.
  if (std::erase_if(due_, callsOf(owner, m))) reheap();
  std::erase_if(held_, callsOf(owner, m));
}

bool Scheduler::hasCalls(const Behaviour* owner, Behaviour::Method m) const {
  return std::any_of(due_.begin(), due_.end(), callsOf(owner, m)) ||
         std::any_of(held_.begin(), held_.end(), callsOf(owner, m));
}

RoutineId Scheduler::start(Behaviour* owner, Routine routine, double now, long frame) {
  // From here the scheduler owns the coroutine. An empty routine gives 0, which is not a routine's
  // id, as ids count from 1.
  Routine::Handle h = routine.release();
  if (!h) return 0;
  Entry e{now, 0, frame, owner, nullptr, -1, h, nextId_++};
  RoutineId id = e.id;
  // The routine may finish inside this call; its id is returned all the same.
  resume(e, now, frame);
  return id;
}

template <class Match>
void Scheduler::stopRunning(Match match) {
  // A coroutine that is executing cannot be destroyed, so it is only marked; resume acts on the
  // mark once it yields.
  for (Running& r : running_)
    if (match(r)) r.stopped = true;
}

void Scheduler::resume(Entry e, double now, long frame) {
  // Clears the previous wait, so that a co_await that sets none is not filed under the old one.
  e.routine.promise().wait = WaitKind::None;
  running_.push_back(Running{e.id, e.owner, false});
  e.routine.resume();
  // Read through back() after the call: routines started inside the body push and pop here too,
  // and may reallocate the vector.
  const bool stopped = running_.back().stopped;
  running_.pop_back();
  if (stopped && !e.routine.promise().error) {
    destroyRoutine(e);
    return;
  }
  if (e.routine.promise().error) {
    // Copied out first, because destroying the routine frees the promise that holds the exception.
    auto err = e.routine.promise().error;
    destroyRoutine(e);
    // The routine ends; its owner and the frame go on.
    if (e.owner) callComponent(*e.owner, Callback::Routine, [&] { std::rethrow_exception(err); });
    return;
  }
  // The final suspend leaves a finished coroutine's frame allocated, so it has to be freed here.
  if (e.routine.done()) {
    destroyRoutine(e);
    return;
  }
  park(e, now, frame);
}

void Scheduler::park(Entry e, double now, long frame) {
  // A new seq puts the routine behind entries already due at the same time.
  e.seq = seq_++;
  e.frame = frame;
  switch (e.routine.promise().wait) {
    case WaitKind::Seconds:
      // At time 10, a 1.5 s wait is due at 11.5; a negative wait counts as 0.
      e.due = now + std::max(0.0f, e.routine.promise().seconds);
      insert(e);
      break;
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back(e);
      break;
    case WaitKind::NextFrame:
    case WaitKind::None:  // a co_await of something else: treat as the next frame
      // Already due, but its frame stamp makes runDue hold it back until a later frame.
      e.due = now;
      insert(e);
      break;
  }
}

void Scheduler::stop(RoutineId id) {
  auto kill = [&](std::vector<Entry>& v) {
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it->routine && it->id == id) {
        destroyRoutine(*it);
        v.erase(it);
        return true;
      }
    return false;
  };
  stopRunning([&](const Running& r) { return r.id == id; });
  if (kill(due_)) {
    reheap();
    return;
  }
  if (kill(endOfFrame_) || kill(held_)) return;
  // runEndOfFrame walks this batch by index, so a stopped entry is blanked in place, not erased.
  for (auto& e : endBatch_)
    if (e.routine && e.id == id) destroyRoutine(e);
}

void Scheduler::stopAll(const Behaviour* owner) {
  auto pred = [&](Entry& e) {
    if (e.owner != owner || !e.routine) return false;
    destroyRoutine(e);
    return true;
  };
  stopRunning([&](const Running& r) { return r.owner == owner; });
  if (std::erase_if(due_, pred)) reheap();
  std::erase_if(endOfFrame_, pred);
  std::erase_if(held_, pred);
  for (auto& e : endBatch_) pred(e);
}

void Scheduler::forget(const Behaviour* owner) {
  stopAll(owner);
  cancelCalls(owner, nullptr);
}

void Scheduler::runDue(double now, long frame) {
  while (!due_.empty()) {
    if (due_.front().due > now + kDueTolerance) break;
    std::pop_heap(due_.begin(), due_.end(), runsAfter<Entry>);
    Entry e = due_.back();
    due_.pop_back();
    if (e.frame >= frame) {
      held_.push_back(e);  // made this frame: runs in a later one
      continue;
    }
    if (e.routine) {
      resume(e, now, frame);
    } else {
      if (e.rate >= 0) {
        // Re-arm before the call, so that the call may cancel it.
        Entry again = e;
        // Counted from the due time, not from now, so lateness does not add up: a 0.5 s repeat due
        // at 1.0 but run at 1.01 is next due at 1.5. The frame stamp limits it to one run per
        // frame, even after a long one.
        again.due = e.due + std::max(e.rate, 1e-4f);
        again.seq = seq_++;
        again.frame = frame;
        insert(again);
      }
      callComponent(*e.owner, Callback::DelayedCall, [&] { (e.owner->*e.method)(); });
    }
  }
  for (const Entry& e : held_) insert(e);
  held_.clear();
}

void Scheduler::runEndOfFrame(double now, long frame) {
  endBatch_.clear();
  // Routines that wait for the end of the frame again land in the emptied list, for the next
  // frame.
  std::swap(endBatch_, endOfFrame_);
  for (size_t i = 0; i < endBatch_.size(); ++i) {
    Entry e = endBatch_[i];
    if (!e.routine) continue;  // stopped during this batch
    // The slot gives up its handle before the resume, so that a stop from inside the body marks
    // the routine instead of destroying it while it runs.
    endBatch_[i].routine = {};
    resume(e, now, frame);
  }
  endBatch_.clear();
}

}  // namespace vm
