#include "game/progress/ScoreJournal.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace game {

void ScoreJournal::record(int amount, std::string_view gl, std::string_view sr) {
  const float t = vm::Engine::currentOrNull() ? vm::Time::time() : 0.0f;
  judgements.push_back({t, amount, std::string(gl), std::string(sr)});
}

}  // namespace game
