#pragma once
// A list of listeners, called in the order they were added. Listeners added while the event
// runs are called from the next invoke on; one removed while it runs is not called again.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vm {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = std::uint32_t;

  Id addListener(Listener fn) {
    entries_.push_back({next_, std::make_shared<Listener>(std::move(fn))});
    return next_++;
  }
  void removeListener(Id id) {
    for (auto& e : entries_)
      if (e.id == id) e.fn.reset();
    compact();
  }
  void removeAllListeners() {
    for (auto& e : entries_) e.fn.reset();
    compact();
  }
  int listenerCount() const {
    int n = 0;
    for (const auto& e : entries_) n += e.fn ? 1 : 0;
    return n;
  }

  template <class... A>
  void invoke(A&&... args) {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      std::shared_ptr<Listener> fn = entries_[i].fn;  // survives removal from inside the call
      if (fn) (*fn)(args...);
    }
    --depth_;
    compact();
  }

 private:
  struct Entry {
    Id id;
    std::shared_ptr<Listener> fn;
  };
  void compact() {
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
  }

  std::vector<Entry> entries_;
  Id next_ = 1;
  int depth_ = 0;
};

}  // namespace vm
