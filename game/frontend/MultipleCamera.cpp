#include "game/frontend/MultipleCamera.h"

#include "engine/scene/GameObject.h"
#include "game/frontend/MoveCamera.h"
#include "game/route/RunFlags.h"

namespace game {

namespace {
constexpr int kFrontView = 3;  // overridden: level, and looking back when underground
}

void MultipleCamera::start() {
  i = 0;
  Max = static_cast<int>(NewCameraPosition.size()) - 1;
}

void MultipleCamera::SwitchCamera() {
  if (i >= Max) i = 0;
  i += 1;
  if (!Cam || i >= static_cast<int>(NewCameraPosition.size()) || !NewCameraPosition[i]) return;

  vm::Transform& ct = Cam->transform();
  const vm::Transform& marker = NewCameraPosition[static_cast<size_t>(i)]->transform();
  ct.setPosition(marker.position());
  // The game takes the marker rotation's x, y and z components as Euler degrees. They lie in
  // [-1, 1], so a regular view keeps the rig's own orientation to within about a degree and
  // only the marker's position matters; we keep that behaviour.
  const vm::Quat q = marker.rotation();
  ct.setLocalEulerAngles({q.x, q.y, q.z});
  if (i == kFrontView) ct.setLocalEulerAngles({0, 0, 0});

  const bool frontLookingBack = RunFlags::isUnderground && i == kFrontView;
  if (frontLookingBack) {
    if (CamFront) ct.setPosition(CamFront->transform().position());
    ct.setLocalEulerAngles({0, 180, 0});
  }
  if (auto* look = Cam->getComponent<MoveCamera>()) look->enabled = !frontLookingBack;
}

}  // namespace game
