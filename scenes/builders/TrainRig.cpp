/*
 * Puts together the train's rig: a kinematic body that follows the track's spline, the driver's
 * camera, the camera viewpoints and the controls that link them to the HUD. The HUD must be built
 * first, since its throttle, buttons and gauge are used here through their pointers. The throttle
 * is handed to the spline follower, the motion component and the gauge, so all three refer to one
 * slider.
 */
#include "scenes/builders/TrainRig.h"

#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/frontend/MoveCamera.h"
#include "game/frontend/MultipleCamera.h"
#include "game/track/Accelerometer.h"
#include "game/track/GameManagerAD.h"
#include "scenes/builders/Names.h"

namespace scenes {

namespace {

// Viewpoints round the train, in the rig's space: cab (never chosen by the button), behind,
// high side, front looking back, low side.
constexpr vm::Vec3 kViews[] = {
    game::constants::kCabSeat, {0, 6, -22}, {9, 7, 4}, {0, 3, 16}, {-6, 1.5f, -4}};
constexpr vm::Vec3 kFrontView{0, 2.6f, 10.5f};
constexpr vm::Vec3 kTrainSize{3, 4, 20};

}  // namespace

TrainRig buildTrainRig(vm::World& w, const TrainRigSettings& s, const Hud& hud) {
  TrainRig r;
  vm::GameObject& rig = w.create(names::kTrainCamera);
  r.rig = &rig;
  auto& box = rig.addComponent<vm::BoxCollider>();
  box.size = kTrainSize;
  // Kinematic, so that physics forces do not push the train off the path it is moved along.
  rig.addComponent<vm::Rigidbody>().isKinematic = true;

  auto& interp = rig.addComponent<game::SplineInterpolator>();
  // This one takes the slider's game object; the motion and the gauge take the slider component
  // itself.
  interp.mySlider = &hud.throttle->gameObject();
  interp.speedo = hud.speedometer;
  r.interpolator = &interp;

  auto& ctrl = rig.addComponent<game::SplineController>();
  ctrl.SplineRoot = s.trackRoot;
  ctrl.Duration = s.duration;
  ctrl.OrientationMode = game::eOrientationMode::NODE;
  ctrl.WrapMode = s.wrapMode;
  ctrl.AutoClose = s.autoClose;
  r.controller = &ctrl;

  vm::GameObject& camera = w.create(names::kDriverCamera, &rig.transform());
  camera.setTag(names::kMainCameraTag);
  // The same place as View0 below, so the camera starts in the cab.
  camera.transform().setLocalPosition(kViews[0]);
  camera.addComponent<vm::Camera>();
  auto& look = camera.addComponent<game::MoveCamera>();
  look.cam = &camera;
  r.camera = &camera;
  r.freeLook = &look;

  auto& motion = rig.addComponent<game::GameManagerAD>();
  motion.slider = hud.throttle;
  motion.cam = &camera;
  r.motion = &motion;
  // The listeners hold a reference to the component, so the rig must live as long as the button
  // can still call them.
  hud.stopButton->onPointerDown.addListener([&motion] { motion.BtnDown(); });
  hud.stopButton->onPointerUp.addListener([&motion] { motion.BtnUp(); });

  vm::GameObject& views = w.create(names::kCameraViews, &rig.transform());
  auto& multi = views.addComponent<game::MultipleCamera>();
  multi.Cam = &camera;
  char name[16];
  // The order of kViews becomes the order of the camera's positions, with the cab at index 0, so a
  // new viewpoint belongs after it.
  for (size_t i = 0; i < std::size(kViews); ++i) {
    std::snprintf(name, sizeof name, "View%zu", i);
    vm::GameObject& v = w.create(name, &views.transform());
    v.transform().setLocalPosition(kViews[i]);
    multi.NewCameraPosition.push_back(&v);
  }
  vm::GameObject& front = w.create(names::kCameraFront, &views.transform());
  front.transform().setLocalPosition(kFrontView);
  multi.CamFront = &front;
  r.views = &multi;
  hud.cameraButton->onClick.addListener([&multi] { multi.SwitchCamera(); });

  // Added to the HUD's own gauge object, not to the rig.
  auto& gauge = hud.gauge->addComponent<game::Accelerometer>();
  gauge.slider = hud.throttle;
  r.gauge = &gauge;
  return r;
}

}  // namespace scenes
