#pragma once
// Statics outlive scene loads, so a driving scene loaded again would start with the flags of
// the last run. StaticReset, created with the scene, puts the run-state flags of the driving
// components back to their start values before any of them starts. The route controller's
// failure count is not among them: its own creation step clears it.
#include <span>

#include "engine/scene/Behaviour.h"

namespace game {

struct ResetFlag {
  const char* name;  // Class::flag
  bool* flag;
  bool value;  // what the reset writes
};

class StaticReset : public vm::Behaviour {
 public:
  void awake() override;

  // The flags the reset writes, in the order it writes them.
  static std::span<const ResetFlag> flags();
};

}  // namespace game
