#pragma once

namespace game {

// The yellow-line volume watcher of the platform. So far it holds its run-state flag.
class TriggerCol {
 public:
  static inline bool isYellowCol = false;  // the passengers reached the yellow line

  static void resetStatics() { isYellowCol = false; }
};

}  // namespace game
