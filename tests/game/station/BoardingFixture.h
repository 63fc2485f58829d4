/*
 * Builds a small station in its own engine, wires the passenger flow to it and runs one frame, so
 * a test starts with the flow already started. The groups stand at their starting places and the
 * markers give the places they should reach, on separate lanes along x and, below ground, at y =
 * -10. A test then raises the door flags with doorsOpen(), advances time with step() or run(), and
 * reads positions back by object name. Progress is shared through game statics, which are reset
 * when a Platform is built and destroyed, so two must not be alive at once.
 */
#pragma once
// A station stop's people and controls for the boarding tests: the boarding, alighting and
// platform groups above and below ground with their targets, the boarding-complete volume
// across the boarding group's path, the door buttons, score labels, door sound, countdown
// display, the leg timer on the main camera and the announcements on "TrainCamera".
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MoveCamera.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/TriggerCol.h"
#include "game/station/DoorOpen.h"
#include "game/station/passengerMovement.h"
#include "support/GameStatics.h"

namespace stationfixture {

class Platform {
 public:
  static constexpr float kFrame = 0.05f;
  static constexpr float kYellowZ = 5;  // the boarding-complete line, half way to the train

  Platform() {
    vmtest::resetGameStatics();
    vm::World& w = engine.world();
    w.beginBuild();
    rig = &w.create("TrainCamera");
    sounds = &rig->addComponent<game::SoundController>();
    for (int i = 0; i < 2; ++i)
      sounds->plzStandAway.push_back(&source("plzStandAway" + std::to_string(i)));

    mainCamera = &w.create("Main Camera");
    mainCamera->setTag("MainCamera");
    timer = &mainCamera->addComponent<game::cTimer>();
    camRig = &w.create("CamRig");
    freeLook = &camRig->addComponent<game::MoveCamera>();

    flow = &w.create("Passengers").addComponent<game::passengerMovement>();
    game::passengerMovement& f = *flow;
    f.Pas = &group("InP", {0, 0, 0});
    f.Pas->addComponent<vm::BoxCollider>();
    f.Pas->addComponent<vm::Rigidbody>();
    f.Pas->addComponent<game::TriggerCol>();
    f.newPasPos = &marker("InPTarget", {0, 0, 10});
    vm::GameObject& line = marker("YellowLine", {0, 0, kYellowZ});
    line.setTag("isYellow");
    // The box is 4 wide around x = 0 and 0.2 deep, so it lies across the path of the boarding
    // group, the one group here given a collider, body and TriggerCol.
    line.addComponent<vm::BoxCollider>().size = {4, 2, 0.2f};

    f.PasOut = &group("OutP", {3, 0, 10});
    f.newPasPosOut = &marker("OutPTarget", {3, 0, 0});
    f.StPas = &group("STP", {-5, 0, 0});
    f.passNewPos = &marker("STPTarget", {-5, 0, 20});
    f.UStPas = &group("UStationPassenger", {-5, -10, 0});
    f.UpassNewPos = &marker("USTPTarget", {-5, -10, 20});
    // Found by name when the flow starts.
    group("InPassUnder", {0, -10, 0});
    // No field points to these objects, so their names are the only link to the flow. They must be
    // spelled exactly so and exist before the first frame.
    marker("UnderPassengerx", {0, -10, 10});
    marker("OutPasPosUnder", {3, -10, 0});
    marker("PassengerxBaby", {1, 0, 10});
    f.Baby = &group("BabyP", {1, 0, 0});
    // The animator sits on a child, so it travels along when the parent group is moved.
    w.create("Baby", &f.Baby->transform()).addComponent<vm::Animator>();

    f.doorOpenButn = &w.create("DoorOpenButton");
    f.doorCloseButn = &w.create("DoorCloseButton");
    f.doorBtnHolder = &w.create("DoorButtons");
    f.doorBtnHolder1 = &w.create("DoorButtons1");
    f.CDTimer = &w.create("DoorCloseCountdown");
    f.xp = &label("XP");
    f._gl = &label("GL");
    f.xpcnt = &label("XPCount");
    f.scorereason = &label("ScoreReason");
    f.cam = camRig;
    f.DOS = &source("DoorSound");
    f.endpointsvr = &w.create("EndPointSVR");
    f.exploded = &w.create("Exploded");
    w.activate();
    step();
  }
  ~Platform() { vmtest::resetGameStatics(); }

  // The doors have finished opening (the route controller's stopDoor).
  void doorsOpen() {
    // Only the flags are set; no door object moves. Boarding outside and below ground are both
    // released, whichever one a test watches.
    game::DoorOpen::isDoorOpen = true;
    game::MainGamePlay::isAnimOutside = true;
    game::MainGamePlay::isAnimUnder = true;
  }
  void step(int frames = 1) {
    for (int k = 0; k < frames; ++k) engine.step(kFrame);
  }
  // Rounds instead of truncating, so a quotient slightly under a whole number does not lose a
  // frame. run(2) steps 40 frames.
  void run(float seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }
  // The result is dereferenced unchecked, so the name must belong to an object in the scene.
  vm::GameObject& obj(const char* name) { return *engine.world().findAny(name); }
  vm::Vec3 at(const char* name) { return obj(name).transform().position(); }
  bool standAwayPlaying() const {
    for (vm::AudioSource* s : sounds->plzStandAway)
      if (s->isPlaying()) return true;
    return false;
  }

  vm::Engine engine;
  vm::GameObject* rig = nullptr;
  game::SoundController* sounds = nullptr;
  vm::GameObject* mainCamera = nullptr;
  game::cTimer* timer = nullptr;
  vm::GameObject* camRig = nullptr;
  game::MoveCamera* freeLook = nullptr;
  game::passengerMovement* flow = nullptr;

 private:
  vm::GameObject& group(const char* name, vm::Vec3 p) {
    vm::GameObject& g = engine.world().create(name);
    g.transform().setPosition(p);
    return g;
  }
  vm::GameObject& marker(const char* name, vm::Vec3 p) { return group(name, p); }
  vm::Text& label(const char* name) { return engine.world().create(name).addComponent<vm::Text>(); }
  vm::AudioSource& source(const std::string& name) {
    auto& s = engine.world().create(name).addComponent<vm::AudioSource>();
    // At 30 seconds a started sound lasts for 600 frames, so in a shorter test it does not run out
    // by itself before it is checked.
    s.clip = vm::AudioClip::make(name, 30.0f);
    return s;
  }
};

}  // namespace stationfixture
