#pragma once
// The opening show of every run: three camera shots with a five-step countdown, the glide back
// into the driver's seat while the throttle rises, and the start signal going red, yellow,
// green before the throttle, the HUD and free-look are handed to the player.
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/speed/StartCameraAnimFlags.h"

namespace vm {
class AudioSource;
class GameObject;
class Slider;
class Text;
}  // namespace vm

namespace game {

class StartCameraAnim : public vm::Behaviour, public StartCameraAnimFlags {
 public:
  using Object = vm::GameObject*;

  Object camAnim1 = nullptr;  // the three shots
  Object camAnim2 = nullptr;
  Object camAnim3 = nullptr;
  Object camOrignalPos = nullptr;  // the driver's view the camera glides back to
  Object AccBarPos = nullptr;      // where the throttle rises to
  Object MainCam = nullptr;
  vm::Slider* slider = nullptr;  // the throttle
  Object Green = nullptr;
  Object Red = nullptr;
  Object Yellow = nullptr;
  Object KeepEye = nullptr;
  Object NextSt = nullptr;
  Object DL = nullptr;
  Object timer1 = nullptr;     // the leg-timer display
  vm::Text* timer2 = nullptr;  // a stand-in timer label, hidden at the hand-over
  bool AccBarUp = false;       // the throttle is rising
  Object canvas = nullptr;     // the HUD canvas: no touches during the show
  vm::AudioSource* beep = nullptr;
  vm::AudioSource* whoosh = nullptr;
  vm::AudioSource* StationAmb = nullptr;
  Object c1 = nullptr;  // the countdown steps, one shown at a time
  Object c2 = nullptr;
  Object c3 = nullptr;
  Object c4 = nullptr;
  Object c5 = nullptr;
  vm::Text* go = nullptr;  // the signal message
  std::string red;         // signal-light pictures
  std::string green;
  Object SignalLight = nullptr;
  Object handAnimation = nullptr;  // a hand pointing at the throttle, with an animator

  // A scene left mid-glide takes its glide with it, so the next show starts still.
  ~StartCameraAnim() override;

  void start() override;
  void update() override;

  void Cam1();
  void Cam2();
  void Cam3();
  void CamLerp();
  void CamLerp1();
  void yellowLight();
  void StopCamLerp();
  void hideGo();

  static constexpr float kStep = 1.5f;       // seconds between the shots and countdown steps
  static constexpr float kToYellow = 5;      // after the throttle starts to rise
  static constexpr float kToGreen = 10;      // likewise
  static constexpr float kGlideRate = 0.5f;  // of the way back per second
  static constexpr float kTurnRate = 1;
  static constexpr float kRiseRate = 8;  // the throttle's rise
  static constexpr float kAmbienceVolume = 0.2f;

 private:
  bool gliding_ = false;  // this show set camAnimlerp and has not yet cleared it
  void shot(Object at, float x, float y, Object hide, Object next);
  void setLight(const std::string& sprite);
};

}  // namespace game
