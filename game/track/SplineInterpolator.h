#pragma once
// Carries the train rig along the track: a Hermite curve with Catmull-Rom tangents through
// the nodes, a squad spline for the orientation, and path time advanced by the smoothed
// throttle. The same step writes the speedometer.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/track/InterpolatorFlags.h"
#include "game/track/SplineNode.h"

namespace vm {
class GameObject;
class Slider;
class Text;
}  // namespace vm

namespace game {

enum class eEndPointsMode { AUTO = 0, AUTOCLOSED = 1, EXPLICIT = 2 };
enum class eWrapMode { ONCE = 0, LOOP = 1 };

// Called once when a one-shot run reaches its end.
using OnEndCallback = std::function<void()>;

// Misuse of the node-list operations; nothing in the game catches it.
class SplineError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class SplineInterpolator : public vm::Behaviour, public InterpolatorFlags {
 public:
  eEndPointsMode mEndPointsMode = eEndPointsMode::AUTO;
  vm::GameObject* mySlider = nullptr;  // carries the throttle slider
  vm::Slider* slider = nullptr;        // the throttle, taken from mySlider at creation
  float lastSliderValue = 0;           // the speed fraction of the previous frame
  vm::Text* speedo = nullptr;          // the speedometer readout
  // Shared: the AUTO end points put the same first and last node in the list twice.
  std::vector<std::shared_ptr<SplineNode>> mNodes;
  std::string mState;  // "Reset", "Once", "Loop" or "Stopped"
  bool mRotations = false;
  OnEndCallback mOnEndCallback;
  float mCurrentTime = 0;  // path seconds
  int mCurrentIdx = 1;     // the node that starts the current segment

  void awake() override;
  void update() override;
  void onTriggerEnter(vm::GameObject& other) override;

  void Reset();
  void AddPoint(const vm::Vec3& pos, const vm::Quat& quat, float timeInSeconds,
                const vm::Vec2& easeInOut);
  void SetAutoCloseMode(float joiningPointTime);
  void SetExplicitMode();
  void StartInterpolation(OnEndCallback endCallback, bool bRotations, eWrapMode mode);
  vm::Vec3 GetHermiteAtTime(float timeParam) const;
  vm::Vec3 GetHermiteInternal(int idxFirstPoint, float t) const;
  vm::Quat GetSquad(int idxFirstPoint, float t) const;
  void StopTrainOnReward();

  static void resetStatics();

 private:
  void SetInput();
  const SplineNode& node(int i) const { return *mNodes[static_cast<size_t>(i)]; }
  // The throttle model of one frame: reads the slider and the flags, writes the motion state.
  void stepMotion(float dt);
  void showReadout();

  // GetSquad's intermediate rotations, kept with the four node rotations they were made from:
  // the train stays on one segment for many frames.
  struct SquadCorners {
    vm::Quat q[4];
    vm::Quat a1, a2;
    bool valid = false;
  };
  mutable SquadCorners squad_;
};

}  // namespace game
