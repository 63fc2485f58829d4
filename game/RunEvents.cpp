/*
 * Stamps each event with the current game time and adds it to the list of whichever engine is
 * current at that call.
 */
#include "game/RunEvents.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace game {

vm::EventList* runEvents() {
  vm::Engine* engine = vm::Engine::currentOrNull();
  return engine ? &engine->events() : nullptr;
}

void announce(RunEvent kind, int amount, std::string_view text, std::string_view detail) {
  if (vm::EventList* list = runEvents())
    list->announce({static_cast<std::int32_t>(kind), vm::Time::time(), amount, text, detail});
}

}  // namespace game
