#pragma once
// The second half of a station stop: the alighting, boarding and platform groups (and the
// child) walk while the doors are open; the door-close press freezes them, closes the doors
// and, 3 s later, judges the boarding, scores it and lets the departure begin.
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/station/BoardingFlags.h"

namespace vm {
class AudioSource;
class GameObject;
class Text;
}  // namespace vm

namespace game {

class SoundController;

class passengerMovement : public vm::Behaviour, public BoardingFlags {
 public:
  vm::GameObject* newPasPos = nullptr;       // overground target of the boarding group
  vm::GameObject* newPasPosBaby = nullptr;   // overground target of the child; "PassengerxBaby"
  vm::GameObject* Pas = nullptr;             // overground boarding group
  vm::GameObject* newPasPosOut = nullptr;    // overground target of the alighting group
  vm::GameObject* PasOut = nullptr;          // alighting group, above and below ground
  vm::GameObject* PasOutUnder = nullptr;     // not used
  vm::GameObject* OutPasPosUnder = nullptr;  // underground target of the alighting group
  vm::GameObject* passNewPos = nullptr;      // overground target of the platform group
  vm::GameObject* UpassNewPos = nullptr;     // underground target of the platform group
  vm::GameObject* StPas = nullptr;           // overground platform group
  vm::GameObject* UStPas = nullptr;          // underground platform group
  vm::GameObject* doorOpenButn = nullptr;
  vm::GameObject* doorCloseButn = nullptr;
  vm::GameObject* doorBtnHolder = nullptr;
  vm::GameObject* doorBtnHolder1 = nullptr;
  vm::Text* xp = nullptr;  // HUD score labels, recoloured by the verdict
  vm::Text* _gl = nullptr;
  vm::Text* xpcnt = nullptr;
  vm::GameObject* cam = nullptr;  // carries the free-look camera
  vm::Text* scorereason = nullptr;
  vm::GameObject* UnderNewPasPos = nullptr;  // underground target of boarders and child
  vm::GameObject* UnderPas = nullptr;        // underground boarding group ("InPassUnder")
  vm::Vec3 PasIn{0};                         // this frame's targets (scratch)
  vm::Vec3 babyPasIn{0};
  vm::Vec3 Pasout{0};
  vm::Vec3 stPas{0};
  vm::GameObject* OutPassLocation = nullptr;  // not used
  vm::GameObject* CDTimer = nullptr;          // the door-close countdown display
  vm::AudioSource* DOS = nullptr;             // door sound
  vm::GameObject* TrainCam = nullptr;         // "TrainCamera"
  SoundController* sctrl = nullptr;           // the announcements on TrainCam
  vm::GameObject* Baby = nullptr;         // the child's carrier; its first child has the animator
  vm::GameObject* endpointsvr = nullptr;  // stop marker, hidden at the last station
  vm::GameObject* exploded = nullptr;     // failure volume, hidden at the last station
  float tmr = 0;                          // not used
  vm::GameObject* opTrain = nullptr;      // not used
  vm::GameObject* m1 = nullptr;           // not used

  void awake() override;
  void start() override;
  void update() override;

  void doorCloseBtn1();  // the door-close button
  // Delayed calls of the close sequence.
  void CloseDoor();
  void AwaySoundPlz();
  void ResetTimer();

  void passBoard();
  void babyPassBoard();
  void StationPassenger();

  static void resetStatics();
};

}  // namespace game
