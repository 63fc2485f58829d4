/*
 * Puts a whole driving scene together in TrackRig's constructor and activates it last, so
 * components wake with their references already set. A test then changes the throttle or a flag,
 * calls step() and reads the public pointers, which refer to objects in the rig's engine. The
 * motion classes keep their state in static members, so it is reset when a rig is built and when
 * it is destroyed. Two rigs alive at once would share that state.
 */
#pragma once
// A small driving scene for tests: a closed loop of track markers, the rig "TrainCamera"
// with the interpolator, the spline controller and the motion state, a free-look camera,
// and a canvas with the throttle, the speedometer, the stop button and the throttle gauge.
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/MoveCamera.h"
#include "game/route/MainGamePlay.h"
#include "game/track/Accelerometer.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineController.h"
#include "game/track/SplineInterpolator.h"

namespace trackfixture {

// Any test that touches the motion classes without a TrackRig has to call this itself, before and
// after.
inline void resetMotionStatics() {
  game::GameManagerAD::resetStatics();
  game::SplineInterpolator::resetStatics();
  game::MainGamePlay::resetStatics();
}

struct RigOptions {
  // Keep this at ten or fewer: marker names sort as text, so M10 would come between M1 and M2 and
  // the path would cross the circle.
  int markers = 8;        // on a circle, named M0 ... M7 (they sort in path order)
  float radius = 100;     // m
  float duration = 1000;  // path seconds for one lap: long enough for any throttle test
  game::eWrapMode wrap = game::eWrapMode::LOOP;
};

class TrackRig {
 public:
  // Tests work out expected speeds from this frame time, for example 0.05 / 60 of the gap per
  // frame at the slow rate.
  static constexpr float kFrame = 1.0f / 60;

  explicit TrackRig(RigOptions options = {}) {
    resetMotionStatics();
    vm::World& w = engine.world();
    w.beginBuild();

    markerRoot = &w.create("Track");
    for (int k = 0; k < options.markers; ++k) {
      // Equal angles starting on the +z axis: with 8 markers and radius 100, M0 is at (0, 0, 100)
      // and M2, a quarter turn on, at (100, 0, 0).
      float a = 2 * vm::math::kPi * static_cast<float>(k) / static_cast<float>(options.markers);
      vm::GameObject& m = w.create("M" + std::to_string(k), &markerRoot->transform());
      m.transform().setPosition({options.radius * std::sin(a), 0, options.radius * std::cos(a)});
    }

    canvas = &w.create("Canvas");
    canvas->addComponent<vm::RectTransform>().fillParent();
    canvas->addComponent<vm::Canvas>();

    throttleObject = &widget("Throttle", {0.9f, 0.3f}, {60, 300});
    throttleObject->addComponent<vm::Image>();
    throttle = &throttleObject->addComponent<vm::Slider>();
    throttle->direction = vm::Slider::Direction::BottomToTop;

    speedo = &widget("Speedo", {0.1f, 0.1f}, {120, 60}).addComponent<vm::Text>();

    vm::GameObject& stopObject = widget("StopButton", {0.8f, 0.1f}, {100, 100});
    stopObject.addComponent<vm::Image>();
    stopButton = &stopObject.addComponent<vm::Selectable>();

    for (const char* name : {"20", "40", "60", "80", "99"})
      bars.push_back(&widget(name, {0.95f, 0.2f}, {30, 10}));
    // The bars are children of the same canvas and already exist here; the gauge finds them itself
    // once the scene runs.
    gauge = &canvas->addComponent<game::Accelerometer>();
    gauge->slider = throttle;

    camRig = &w.create("CameraRig");
    freeLook = &camRig->addComponent<game::MoveCamera>();

    rig = &w.create("TrainCamera");
    interp = &rig->addComponent<game::SplineInterpolator>();
    // The interpolator takes the throttle's game object, while the gauge and the manager take its
    // slider component.
    interp->mySlider = throttleObject;
    interp->speedo = speedo;
    controller = &rig->addComponent<game::SplineController>();
    controller->SplineRoot = markerRoot;
    controller->Duration = options.duration;
    controller->WrapMode = options.wrap;
    controller->OrientationMode = game::eOrientationMode::TANGENT;
    manager = &rig->addComponent<game::GameManagerAD>();
    manager->slider = throttle;
    manager->cam = camRig;
    // The listeners capture this, so a rig must stay at one address while its engine lives.
    stopButton->onPointerDown.addListener([this] { manager->BtnDown(); });
    stopButton->onPointerUp.addListener([this] { manager->BtnUp(); });

    // Everything above has to be in place by now, because this ends the build phase and wakes the
    // components.
    w.activate();
  }
  ~TrackRig() { resetMotionStatics(); }

  // Runs whole engine frames. A long value of seconds is clamped by the engine, so 2 s advances
  // game time by 0.333 s at scale 1.
  void step(int frames = 1, float seconds = kFrame) {
    for (int k = 0; k < frames; ++k) engine.step(seconds);
  }
  const std::string& readout() const { return speedo->text; }
  // Runs the train steadily at speed fraction v: throttle, memory and last reading agree.
  void holdSteady(float v) {
    // All four must agree. With a differing throttle or memory the speed would start blending at
    // once, and with an old last reading the first frame could pick its rate from a change that
    // never happened.
    throttle->setValue(v);
    interp->lastSliderValue = v;
    game::SplineInterpolator::newSliderValue = v;
    game::GameManagerAD::tLerp = v;
  }

  // The pointers below refer to objects in this engine and are valid for as long as the rig
  // exists.
  vm::Engine engine;
  vm::GameObject* markerRoot = nullptr;
  vm::GameObject* canvas = nullptr;
  vm::GameObject* throttleObject = nullptr;
  vm::Slider* throttle = nullptr;
  vm::Text* speedo = nullptr;
  vm::Selectable* stopButton = nullptr;
  std::vector<vm::GameObject*> bars;  // "20", "40", "60", "80", "99"
  game::Accelerometer* gauge = nullptr;
  vm::GameObject* camRig = nullptr;
  game::MoveCamera* freeLook = nullptr;
  vm::GameObject* rig = nullptr;
  game::SplineInterpolator* interp = nullptr;
  game::SplineController* controller = nullptr;
  game::GameManagerAD* manager = nullptr;

 private:
  // Creates a child of the canvas with zero offset from its anchor. canvas must be set before the
  // first call.
  vm::GameObject& widget(const char* name, vm::Vec2 anchor, vm::Vec2 size) {
    vm::GameObject& obj = engine.world().create(name, &canvas->transform());
    obj.addComponent<vm::RectTransform>().place(anchor, {0, 0}, size);
    return obj;
  }
};

}  // namespace trackfixture
