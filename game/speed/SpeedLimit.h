#pragma once
// The speed-limit component of the rig "TrainCamera". The zone volumes along the track set
// the limit on the sign; each frame the readout turns red with an "Over Speed" warning while
// the train is too fast for an active zone; each zone end judges the speed. Leaving a 30 zone
// too fast is a speed-camera offence: a hole punched in the licence card, and the sixth burns
// the licence, freezing the game with a rewarded continue on offer. It also gives the points
// for reaching a station and passing track-change checkpoints, and moves the second train of
// the track works.
#include <memory>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "game/speed/SpeedLimitFlags.h"

namespace vm {
struct AudioClip;
class AudioSource;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace vm

namespace game {

class ScoreManager;
class SoundController;

class SpeedLimit : public vm::Behaviour, public SpeedLimitFlags {
 public:
  using Object = vm::GameObject*;

  vm::Text* speedLimit = nullptr;  // the limit sign
  vm::Text* speedo = nullptr;      // the speed readout, recoloured each frame
  bool isLimit30 = false;          // a 30 km/h zone is active
  bool isLimit60 = false;          // set: the 60 km/h check is off
  bool isLimit15 = false;          // a 15 km/h zone is active
  vm::Text* xp = nullptr;          // score labels of the HUD, recoloured with each judgement
  vm::Text* _gl = nullptr;
  vm::Text* xpcnt = nullptr;
  std::shared_ptr<const vm::AudioClip> audioClip;  // not used
  vm::AudioSource* AudioSourceX = nullptr;         // not used
  bool isHorn = false;                             // not used
  bool isPressed = false;                          // not used
  Object KeepEye = nullptr;                        // the speed-limit hint
  vm::Text* scorereason = nullptr;
  vm::Transform* trainPos = nullptr;        // the mark the second train moves toward
  Object train = nullptr;                   // the second train
  vm::Transform* orignlTrainPos = nullptr;  // the second train's starting mark
  Object overSpeed = nullptr;               // the over-speed warning (a Text)
  Object Flash = nullptr;                   // the camera flash overlay
  float FlashLength = 0.03f;                // seconds the flash stays on
  vm::AudioSource* ShutterSound = nullptr;
  Object r1 = nullptr;  // the licence card's holes, in punch order
  Object r2 = nullptr;
  Object r3 = nullptr;
  Object r4 = nullptr;
  Object r5 = nullptr;
  Object GOBurned = nullptr;  // the licence-burned panel
  int burn = 0;               // speed-camera offences in this run
  ScoreManager* SM = nullptr;
  SoundController* sc = nullptr;
  Object rewardBtn = nullptr;     // the burned panel's watch-video button
  Object intrestlBtn = nullptr;   // the burned panel's retry button
  vm::Text* rewardTxt = nullptr;  // the burned panel's message line
  Object StopBtnBlink = nullptr;  // blinking highlight over the stop button
  vm::Slider* slider = nullptr;   // the throttle
  Object SaveMe = nullptr;        // the continue offer panel

  static constexpr int kBurnedAt = 6;  // the offence that burns the licence

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(vm::GameObject& other) override;

  vm::Routine LightFlashes();
  void BurnedCards();
  void ResumePunched();
  void ResetColor();
  void SpeedLimitColor();
  void TrainStart();
  void StpBtnBlnk();
  void Stpblbk();

  static void resetStatics() { resetSpeedLimitFlags(); }

 private:
  void setLimit(int limit);
  void gain(int amount, std::string_view reason);
  void loss(std::string_view reason);
  // At or below `limit`: the gain for keeping it, and true.
  bool kept(int limit, std::string_view reason);
  void speedCamera();
  void checkZone(int limit);
  void secondTrainBack();
  void hideBlink();

  // The tag tests, in order, each one a member that applies its effect.
  void limit30Start();
  void limit30End();
  void limit60Start();
  void limit15Start();
  void limit5Start();
  void limit60End();
  void limit15End();
  void platformCheck();
  void stationReached();
};

}  // namespace game
