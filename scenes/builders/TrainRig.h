#pragma once
// The train rig "TrainCamera": the interpolator and its controller on the track markers, the
// motion state, the driving camera with free-look and the camera viewpoints, wired to the HUD.
#include "engine/scene/World.h"
#include "game/track/SplineController.h"
#include "scenes/builders/Hud.h"

namespace game {
class GameManagerAD;
class MoveCamera;
class MultipleCamera;
class Accelerometer;
}  // namespace game

namespace scenes {

struct TrainRigSettings {
  vm::GameObject* trackRoot = nullptr;
  float duration = 10;  // path seconds along the whole track
  bool autoClose = true;
  game::eWrapMode wrapMode = game::eWrapMode::LOOP;
};

struct TrainRig {
  vm::GameObject* rig = nullptr;
  game::SplineInterpolator* interpolator = nullptr;
  game::SplineController* controller = nullptr;
  game::GameManagerAD* motion = nullptr;
  vm::GameObject* camera = nullptr;
  game::MoveCamera* freeLook = nullptr;
  game::MultipleCamera* views = nullptr;
  game::Accelerometer* gauge = nullptr;
};

TrainRig buildTrainRig(vm::World& world, const TrainRigSettings& settings, const Hud& hud);

}  // namespace scenes
