#pragma once
// Turns the track markers under one root into the interpolator's node list when the driving
// scene starts, hides the markers and starts the run.
#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/track/SplineInterpolator.h"

namespace vm {
class GameObject;
}

namespace game {

enum class eOrientationMode { NODE = 0, TANGENT = 1 };

class SplineController : public vm::Behaviour {
 public:
  vm::GameObject* SplineRoot = nullptr;  // its descendants are the track markers
  float Duration = 10;  // path seconds from the first node to the last (joining point if closed)
  eOrientationMode OrientationMode = eOrientationMode::NODE;
  eWrapMode WrapMode = eWrapMode::ONCE;
  bool AutoStart = true;
  bool AutoClose = true;
  bool HideOnExecute = true;
  SplineInterpolator* mSplineInterp = nullptr;  // on the same object
  std::vector<vm::GameObject*> mTransforms;     // the markers in path order

  void start() override;

  // The active markers, sorted by name in text order (P10 before P2, case looked at last);
  // none without a root.
  std::optional<std::vector<vm::GameObject*>> GetTransforms() const;
  void DisableTransforms();
  void FollowSpline();
  void SetupSplineInterpolator(SplineInterpolator& interp,
                               const std::vector<vm::GameObject*>& trans) const;
};

}  // namespace game
