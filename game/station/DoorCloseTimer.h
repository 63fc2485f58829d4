#pragma once
// The door-close countdown display: counts `cdtimeLeft` down each frame and writes it as
// m:ss five times a second until it runs out.
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "game/station/DoorCloseTimerFlags.h"

namespace vm {
class GameObject;
class Text;
}  // namespace vm

namespace game {

class DoorCloseTimer : public vm::Behaviour, public DoorCloseTimerFlags {
 public:
  bool stop = true;               // the countdown is halted
  vm::GameObject* MGP = nullptr;  // not used
  float minutes = 0;              // displayed parts of the time left
  float seconds = 0;
  vm::Text* cdTimerText = nullptr;

  void awake() override;
  void update() override;

  // Starts counting down from `from` seconds (bound in the scene).
  void startTimer(float from);

  static void resetStatics();

 private:
  void countdownStep();
  vm::Routine display();
};

}  // namespace game
