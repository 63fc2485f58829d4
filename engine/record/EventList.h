#pragma once
// What the game announces as it happens (an arrival, the doors, a verdict, a judgement, ...),
// kept per engine in order for whoever listens: the headless summary, the tests, a report.
// The kinds are the game's own enumeration; the engine only keeps them.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct Announcement {
  std::int32_t kind = 0;    // the announcer's enumeration
  float time = 0;           // game seconds when announced
  std::int32_t amount = 0;  // the number that goes with it (a readout, a score change, ...)
  std::string_view text;    // held by the list for as long as it lives
  std::string_view detail;
};

class EventList {
 public:
  using Listener = std::function<void(const Announcement&)>;

  EventList();
  EventList(const EventList&) = delete;
  EventList& operator=(const EventList&) = delete;

  // Keeps the event (its texts copied) and hands it to every listener, in subscription order.
  void announce(const Announcement& e);
  void subscribe(Listener listener);

  const std::vector<Announcement>& events() const { return events_; }
  // The events of one kind, in order.
  std::vector<Announcement> ofKind(std::int32_t kind) const;
  // Forgets every event; texts of events copied out before become invalid.
  void clear();

 private:
  std::string_view keep(std::string_view text);

  std::vector<Announcement> events_;
  std::deque<std::string> texts_;  // a deque: the kept texts never move
  std::vector<Listener> listeners_;
};

}  // namespace vm
