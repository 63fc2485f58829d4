#pragma once
// The camera-view button: steps the camera through the viewpoint markers around the train.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
}

namespace game {

class MultipleCamera : public vm::Behaviour {
 public:
  vm::GameObject* Cam = nullptr;                   // the camera object moved
  std::vector<vm::GameObject*> NewCameraPosition;  // viewpoint markers; 0 is never chosen
  vm::GameObject* CamFront = nullptr;              // the underground front view, looking back
  int i = 0;                                       // current view
  int Max = 0;                                     // last view index
  vm::GameObject* cam2 = nullptr;                  // not used

  void start() override;

  void SwitchCamera();  // bound to the camera-view button
};

}  // namespace game
