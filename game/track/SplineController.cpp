/*
 * Builds the train's path once, at start: gathers the active markers under the root, sorts them by
 * name, hides them if asked, and hands them to the interpolator as timed nodes before starting it.
 * The order matters, because gathering skips inactive objects and the interpolator takes points
 * only between its reset and its start.
 */
#include "game/track/SplineController.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "game/track/MarkerOrder.h"

namespace game {

namespace {

// An inactive object ends the walk down its branch, so switching off a parent marker drops its
// descendants from the path too.
void collectActive(vm::GameObject& obj, std::vector<vm::GameObject*>& out) {
  if (!obj.activeInHierarchy()) return;
  out.push_back(&obj);
  for (vm::Transform* child : obj.transform().children()) collectActive(child->gameObject(), out);
}

// Switches off each object itself, not just the root, so reactivating the root alone does not
// bring the markers back.
void deactivateAll(vm::GameObject& obj) {
  obj.setActive(false);
  for (vm::Transform* child : obj.transform().children()) deactivateAll(child->gameObject());
}

const vm::Vec2 kLinearEase{0, 1};

}  // namespace

void SplineController::start() {
  mSplineInterp = getComponent<SplineInterpolator>();
  mTransforms = GetTransforms().value_or(std::vector<vm::GameObject*>{});
  if (HideOnExecute) DisableTransforms();
  if (AutoStart) FollowSpline();
}

std::optional<std::vector<vm::GameObject*>> SplineController::GetTransforms() const {
  if (!SplineRoot) return std::nullopt;
  std::vector<vm::GameObject*> markers;
  collectActive(*SplineRoot, markers);
  // The walk lists the root first, but it is only the container and not a point of the path.
  std::erase(markers, SplineRoot);
  // Text order, not numeric: marker names are chosen to sort in path order.
  std::stable_sort(markers.begin(), markers.end(),
                   [](const vm::GameObject* a, const vm::GameObject* b) {
                     return markerNameLess(a->name(), b->name());
                   });
  return markers;
}

void SplineController::DisableTransforms() {
  if (SplineRoot) deactivateAll(*SplineRoot);
}

void SplineController::FollowSpline() {
  // Without a root there is no marker array, and the run does not start.
  if (mTransforms.empty() || !mSplineInterp) return;
  SetupSplineInterpolator(*mSplineInterp, mTransforms);
  mSplineInterp->StartInterpolation(nullptr, true, WrapMode);
}

void SplineController::SetupSplineInterpolator(SplineInterpolator& interp,
                                               const std::vector<vm::GameObject*>& trans) const {
  interp.Reset();
  const int n = static_cast<int>(trans.size());
  const int a = AutoClose ? 1 : 0;
  // A closed path has one interval more than an open one. With 5 markers and Duration 10, closed
  // gives a step of 2 (nodes at 0 to 8, the joining point at 10); open gives 2.5, with the last
  // marker at 10.
  const float step = Duration / static_cast<float>(n + a - 1);

  for (int c = 0; c < n; ++c) {
    const vm::Transform& marker = trans[static_cast<size_t>(c)]->transform();
    const vm::Vec3 pos = marker.position();
    vm::Quat rot;
    switch (OrientationMode) {
      case eOrientationMode::NODE:
        rot = marker.rotation();
        break;
      case eOrientationMode::TANGENT:
        // Each marker faces the next one, keeping its own up direction. The last faces the first
        // on a closed path and keeps its own rotation on an open one, having nothing ahead.
        if (c < n - 1)
          rot = vm::math::lookRotation(
              trans[static_cast<size_t>(c + 1)]->transform().position() - pos, marker.up());
        else if (AutoClose)
          rot = vm::math::lookRotation(trans[0]->transform().position() - pos, marker.up());
        else
          rot = marker.rotation();
        break;
      default:
        continue;  // an unknown mode adds no node for this marker
    }
    interp.AddPoint(pos, rot, step * static_cast<float>(c), kLinearEase);
  }

  // The joining point, a copy of the first node, sits at path time Duration.
  if (AutoClose) interp.SetAutoCloseMode(step * static_cast<float>(n));
}

}  // namespace game
