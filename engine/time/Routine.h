#pragma once
// Timed routines as C++20 coroutines:
//   Routine Blink::flash() { while (true) { co_await waitForSeconds(0.5f); toggle(); } }
// started with Behaviour::startCoroutine(flash()). They run on the one thread, in game time.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace vm {

using RoutineId = std::uint64_t;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float seconds = 0;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    // The body runs at once, up to its first wait, as soon as the routine is started.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

struct WaitAwaiter {
  WaitKind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = kind;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// Resume after `s` seconds of game time (stops while the time scale is 0).
inline WaitAwaiter waitForSeconds(float s) {
  return {WaitKind::Seconds, s};
}
// Resume at the start of the next frame.
inline WaitAwaiter nextFrame() {
  return {WaitKind::NextFrame, 0};
}
// Resume at the end of this frame, after every update.
inline WaitAwaiter endOfFrame() {
  return {WaitKind::EndOfFrame, 0};
}

}  // namespace vm
