#pragma once
// What the game announces as it happens, on the current engine's event list; the headless
// summary and the tests read them back. Announcing costs nothing until something happens, and
// without an engine it does nothing.
#include <cstdint>
#include <string_view>

namespace vm {
class EventList;
}

namespace game {

// The payload of each kind: `amount`, `text`, `detail` (unused ones stay 0 / empty). New kinds
// go at the end, with their payload written beside them.
enum class RunEvent : std::int32_t {
  StationAhead,  // text: the station named by the last station volume entered
  Arrival,       // amount: the readout (km/h) when the train met the stop marker
  DoorsOpened,   // the door-open press at a stop
  DoorsClosed,   // the door-close press at a stop
  Verdict,       // text: the reason line of the boarding judgement
  Judgement,     // amount: the score change; text: gl; detail: sr
  Panel,         // text: the panel's object name; amount: 1 shown, 0 hidden
  Failure,       // text: what failed; amount: the run's failure count after it
  Save,          // text: the preference key; amount: the value, where it is a number
  Timer,         // text: what the timer did; amount: whole seconds left
  Ad,            // text: the ad unit or outcome
  TimeScale,     // amount: the new scale in hundredths
};

void announce(RunEvent kind, int amount = 0, std::string_view text = {},
              std::string_view detail = {});

// The current engine's list, or none.
vm::EventList* runEvents();

}  // namespace game
