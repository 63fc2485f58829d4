#pragma once
// The Timer Mode leg countdown, on the driving scene's main camera. It counts each leg's
// allowance down in game time, shows it on the HUD clock, shows a large countdown in the last
// 30 seconds, and when the time is up freezes the game and offers a rewarded video; a watched
// one gives a minute more (AddTime). In Free Mode it shows "--:--" and never counts.
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "game/progress/ClockFace.h"
#include "game/progress/TimerFlags.h"

namespace vm {
class Button;
class GameObject;
class Slider;
class Text;
class World;
}  // namespace vm

namespace game {

class SoundController;

class cTimer : public vm::Behaviour, public TimerFlags {
 public:
  bool stop = true;                           // the countdown is halted
  float minutes = 0;                          // floor of the minutes left, as displayed
  float seconds = 0;                          // seconds within the minute, at most 59, as displayed
  vm::Text* TimerText = nullptr;              // the HUD clock
  vm::Text* OnScreenTimer = nullptr;          // the large countdown of the last 30 s
  SoundController* sctlr = nullptr;           // taken from "TrainCamera" at start
  vm::GameObject* TrainCam = nullptr;         // "TrainCamera", found at start
  vm::GameObject* TU = nullptr;               // the time-up panel
  vm::Slider* sliderA = nullptr;              // the throttle
  vm::Button* stopBtn = nullptr;              // the brake
  bool timeAdded = false;                     // extra time was just granted: time-up is ignored
  vm::Text* rewardText = nullptr;             // message line of the time-up panel
  bool isRewardVideoAvailable = true;         // extra time can still be granted in this scene
  vm::GameObject* videoAdsObj = nullptr;      // "videoAdsObj", found at start
  vm::GameObject* RewardBtn = nullptr;        // the time-up panel's watch-video button
  vm::GameObject* InterstitialBtn = nullptr;  // the time-up panel's retry button
  bool isRewardCounter = true;                // this scene's first time-up is still to be counted
  vm::GameObject* VexaAdvertisementgO = nullptr;  // "VexaAdvertisement", found at start
  vm::GameObject* SaveMe = nullptr;               // the continue offer panel

  static constexpr float kFirstLeg = 90;            // seconds of the first leg
  static constexpr float kExtraTime = 60;           // seconds a watched video gives
  static constexpr float kCountdownShownFrom = 30;  // the large countdown's last seconds
  static constexpr const char* kNoClock = clock::kNoClock;

  void awake() override;
  void start() override;
  void update() override;  // one countdown step

  // Nothing in Free Mode; otherwise the countdown runs from `from` seconds, one step at once.
  void startTimer(float from);
  void hideUnhideCDTimer();
  void TimeUP();
  void AddTime();
  void InitilizeRewardedVideo();

  // The timer on the first active object tagged "MainCamera", or null.
  static cTimer* onMainCamera(const vm::World& world);

  static void resetStatics() { resetTimerFlags(); }

 private:
  // `restart`: the step that startTimer runs at once.
  void countdownStep(bool restart);
  vm::Routine display();

  vm::RoutineId display_ = 0;  // the running display routine, if any
};

}  // namespace game
