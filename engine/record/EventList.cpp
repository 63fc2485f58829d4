#include "engine/record/EventList.h"

#include <algorithm>

namespace vm {

namespace {
constexpr std::size_t kExpectedEvents = 256;  // a level run announces a few hundred at most
}

EventList::EventList() {
  events_.reserve(kExpectedEvents);
}

void EventList::announce(const Announcement& e) {
  Announcement kept = e;
  kept.text = keep(e.text);
  kept.detail = keep(e.detail);
  events_.push_back(kept);
  for (const Listener& l : listeners_) l(kept);
}

void EventList::subscribe(Listener listener) {
  listeners_.push_back(std::move(listener));
}

std::vector<Announcement> EventList::ofKind(std::int32_t kind) const {
  std::vector<Announcement> out;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
               [kind](const Announcement& e) { return e.kind == kind; });
  return out;
}

void EventList::clear() {
  events_.clear();
  texts_.clear();
}

// The same few texts (station names, verdicts, reasons) come back all run long: each is kept
// once.
std::string_view EventList::keep(std::string_view text) {
  if (text.empty()) return {};
  auto it = std::find(texts_.begin(), texts_.end(), text);
  if (it == texts_.end()) it = texts_.insert(texts_.end(), std::string(text));
  return *it;
}

}  // namespace vm
