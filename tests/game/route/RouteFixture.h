/*
 * Builds a whole driving scene in one constructor and then lets a test drive it. The constructor
 * clears the game's statics, sets mode and seed, creates HUD, rig, stations and passengers while
 * the world is held back, wires them together, runs the caller's hook, and only then wakes the
 * world and steps one frame. After that a test moves time with step(), run() or driveTo(), acts
 * through dragThrottle() and tap(), and reads the results through the public pointers. The statics
 * are cleared again when the scene goes.
 */
#pragma once
// A small driving scene for the route controller: a straight track of markers along +z with
// the rig "TrainCamera" (interpolator, controller, motion state, route controller), a main
// camera with the leg timer, the HUD controls by name behind canvas groups, an overground
// station (volume tagged "Corrin", model, placeholder, boards, stop marker), an underground
// section (tunnel volumes, volume tagged "HarthHollow", its model and marker), the passenger
// groups and the child-and-toy objects. Presses and drags go through the engine's pointer path.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ScratchDir.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MoveCamera.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteBinding.h"
#include "game/speed/SpeedLimit.h"
#include "game/speed/TriggerCol.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorCloseTimer.h"
#include "game/station/DoorOpen.h"
#include "game/station/TeddyPickup.h"
#include "game/station/passengerMovement.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineController.h"
#include "game/track/SplineInterpolator.h"
#include "support/GameStatics.h"

namespace routefixture {

// Scenes the route controller loads; empty here.
inline void registerTargetScenes() {
  // Each target has an empty builder, so a scene change the controller asks for can be carried out
  // and seen by its index without building a real level.
  for (int i : {0, 1, 3})
    vm::SceneManager::registerScene(i, "route-target-" + std::to_string(i), [](vm::World&) {});
}

// Where things stand along the track (z, metres).
inline constexpr float kStationVolumeZ = 100;
// The stop marker lies 200 m beyond the volume that announces the station, and the underground
// pair below keeps the same distance. The tunnel's entry and exit enclose that second pair.
inline constexpr float kStopMarkerZ = 300;
inline constexpr float kTunnelEntryZ = 500;
inline constexpr float kUnderStationZ = 600;
inline constexpr float kUnderMarkerZ = 800;
inline constexpr float kTunnelExitZ = 1000;
inline constexpr float kTrackEnd = 2000;
inline constexpr float kDuration = 40;  // path seconds for the whole track: 50 m per second

// The two places lie on opposite sides of the track, one of them 8 m down, and neither is at the
// origin. A model found at one of them cannot be taken for the other or for one that never moved.
inline const vm::Vec3 kCorrinPlace{30, 0, 320};
inline const vm::Vec3 kHarthPlace{-30, -8, 820};

// The engine's world owns the objects and the public pointers merely refer to them, so none may be
// kept past the scene. Keep one RouteScene alive at a time: the game statics and the random
// generator are shared, and making or destroying a second one would reset them under the first.
class RouteScene {
 public:
  // Twenty frames to the second, so run(1) is 20 steps.
  static constexpr float kFrame = 0.05f;

  // Read once, during construction; changing a field afterwards has no effect on the scene.
  struct Options {
    // A fixed seed makes the game's random choices come out the same in each run; a test that
    // needs another choice passes another seed.
    std::uint64_t seed = 11;
    bool withTimerMode = true;
    bool toyCarriedOver = false;  // the previous scene left the child-and-toy event armed
    std::function<void(RouteScene&)>
        beforeCreation;  // runs once the scene is built, before it wakes
  };

  // A second constructor and not a default argument, because compilers commonly reject Options{}
  // as a default argument while the enclosing class, and with it the members' default values, is
  // incomplete.
  RouteScene() : RouteScene(Options{}) {}
  explicit RouteScene(Options o) : engine(config(scratch)) {
    // Has to come before the mode and toy flags are set below, or the reset could wipe them out.
    vmtest::resetGameStatics();
    registerTargetScenes();
    vm::Random::seed(o.seed);
    // Two separate statics describe the mode and are set here as opposites, so code that reads
    // either one gets the same answer.
    game::LoadingScreen::isFreeMode = !o.withTimerMode;
    game::LoadingScreen::isTimerMode = o.withTimerMode;
    game::BabyFunny::isfunnyStart = o.toyCarriedOver;
    game::TeddyPickup::isPick = o.toyCarriedOver;
    vm::World& w = engine.world();
    // Components added from here on do not wake until activate(), so they can be given their
    // references in any order first.
    w.beginBuild();

    vm::GameObject& track = w.create("Track");
    for (int k = 0; k <= 20; ++k) {
      // Two digits, so that the names sort in path order.
      const std::string name = (k < 10 ? "M0" : "M") + std::to_string(k);
      // The 21 markers are 105 m apart: M00 at -100, M01 at 5, and so on to M20 at 2000. The track
      // therefore begins 100 m behind the origin.
      w.create(name, &track.transform())
          .transform()
          .setPosition({0, 0, -100 + (kTrackEnd + 100) * static_cast<float>(k) / 20});
    }

    // Comes before the rig, whose interpolator and motion state are handed the throttle and the
    // speedometer.
    buildHud();

    rig = &w.create("TrainCamera");
    rig->addComponent<vm::BoxCollider>().size = {2, 2, 2};
    rig->addComponent<vm::Rigidbody>();
    interp = &rig->addComponent<game::SplineInterpolator>();
    interp->mySlider = &throttle->gameObject();
    interp->speedo = speedo;
    auto& ctrl = rig->addComponent<game::SplineController>();
    ctrl.SplineRoot = &track;
    ctrl.Duration = kDuration;
    // Together with AutoClose off this leaves the path open: the rig ends at the last marker and
    // is not led back to the first.
    ctrl.WrapMode = game::eWrapMode::ONCE;
    ctrl.AutoClose = false;
    motion = &rig->addComponent<game::GameManagerAD>();
    motion->slider = throttle;

    // A child of the rig, so it rides along, 2.6 m up and 9 m ahead of the rig's own position.
    camera = &w.create("DriverCamera", &rig->transform());
    camera->setTag("MainCamera");
    camera->transform().setLocalPosition({0, 2.6f, 9});
    freeLook = &camera->addComponent<game::MoveCamera>();
    freeLook->cam = camera;
    timer = &camera->addComponent<game::cTimer>();
    motion->cam = camera;

    buildStations();
    buildPassengers();

    sounds = &rig->addComponent<game::SoundController>();
    // Pointers to members let one loop make the three sources and store each in its own field. The
    // clips are 1000 s long and loop, so a source found silent was stopped or never started; it
    // did not run out.
    for (auto [field, name] : {std::pair{&game::SoundController::trainAmbience, "trainAmbience"},
                               std::pair{&game::SoundController::stationAmb, "stationAmb"},
                               std::pair{&game::SoundController::TunnelAmb, "TunnelAmb"}}) {
      auto& src = w.create(name, &rig->transform()).addComponent<vm::AudioSource>();
      src.clip = vm::AudioClip::make(name, 1000);
      src.loop = true;
      sounds->*field = &src;
    }
    route = &rig->addComponent<game::MainGamePlay>();
    vm::GameObject& cd = w.create("CDTimer", &canvas->transform());
    closeCountdown = &cd.addComponent<game::DoorCloseTimer>();
    closeCountdown->cdTimerText = &cd.addComponent<vm::Text>();
    boarding = &w.create("Boarding").addComponent<game::passengerMovement>();
    boarding->doorCloseButn = &doorClose->gameObject();
    boarding->doorBtnHolder = doorHolder;
    boarding->doorBtnHolder1 = doorHolder1;
    boarding->cam = camera;
    boarding->CDTimer = &closeCountdown->gameObject();
    // Comes after all the builders, because it looks up passenger objects by name and hands on the
    // boarding and countdown components made just above.
    wire();
    // The last chance to add objects or replace wired fields before anything wakes. The hook gets
    // a scene whose pointers are all set but in which no frame has run.
    if (o.beforeCreation) o.beforeCreation(*this);
    // Waking and one frame belong together here: a test gets its scene with the start code already
    // run and 0.05 s gone.
    w.activate();
    step();
  }
  // A destructor's body runs before the members are destroyed, so the statics are cleared while
  // the engine and its objects still exist.
  ~RouteScene() { vmtest::resetGameStatics(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
  }
  // The added half rounds to the nearest frame: 0.95 / 0.05 may come out a little under 19, and
  // the cast alone would then give 18.
  void run(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }
  float z() const { return rig->transform().position().z; }
  // Runs until the rig has passed `zTarget` (or the frame budget is spent).
  void driveTo(float zTarget, int maxFrames = 20000) {
    // Gives up without a word when the budget is spent, so a test that depends on arriving should
    // check z(). At normal time scale 20000 frames are 1000 s. The rig can end up past the target
    // by part of a frame's travel.
    for (int i = 0; i < maxFrames && z() < zTarget; ++i) step();
  }

  // Through the pointer path: press the throttle, drag it to v, release.
  void dragThrottle(float v) {
    // The press lands where the handle already is, so it does not make the throttle jump; the move
    // does the work. Press, move and release each get a frame, so a drag costs 0.15 s at normal
    // time scale, and the release is at the same point as the move so that v stays set.
    vm::Vec2 from = vm::ui::pointOnSlider(*throttle, throttle->value());
    engine.input().pointerDown(from);
    step();
    engine.input().pointerMove(vm::ui::pointOnSlider(*throttle, v));
    step();
    engine.input().pointerUp(vm::ui::pointOnSlider(*throttle, v));
    step();
  }
  void tap(vm::Button& b) {
    vm::Vec2 p = vm::ui::screenPointOf(*b.rectTransform());
    // Press and release go in ahead of the same frame, so a tap costs one frame where a drag costs
    // three.
    engine.input().pointerDown(p);
    engine.input().pointerUp(p);
    step();
  }
  // Tells whether a control still takes presses, by the canvas group on the object itself. The two
  // door buttons are built without a group, so ask about doorHolder and doorHolder1 instead. The
  // group is not checked for null.
  static bool clicks(vm::Component* c) {
    return c->gameObject().getComponent<vm::CanvasGroup>()->blocksRaycasts;
  }
  static bool clicks(vm::GameObject* o) {
    return o->getComponent<vm::CanvasGroup>()->blocksRaycasts;
  }
  // Needs an object with a TextMesh, such as the name boards. The result refers to the component's
  // own text, so it follows later changes and must not outlive the object.
  static const std::string& board(vm::GameObject* o) {
    return o->getComponent<vm::TextMesh>()->text;
  }
  // Of the volumes built here only the two stop markers have a mesh to ask about.
  static bool meshOn(vm::GameObject* o) { return o->getComponent<vm::MeshRenderer>()->enabled; }
  static bool volumeOn(vm::GameObject* o) { return o->getComponent<vm::Collider>()->enabled; }
  // Gives "red" or "green" once the controller has set the lamp, the two sprite names that wire()
  // hands it.
  const std::string& lamp() const { return light1->getComponent<vm::Image>()->sprite; }
  vm::GameObject* any(const char* name) { return engine.world().findAny(name); }

  // Members are made in the order they are declared, so the directory exists when config() asks
  // for its path. They go in reverse, so it also outlasts the engine that writes into it.
  vmtest::ScratchDir scratch;  // this scene's saved preferences
  vm::Engine engine;
  vm::GameObject* canvas = nullptr;
  vm::Slider* throttle = nullptr;
  vm::Text* speedo = nullptr;
  vm::Button* stopButton = nullptr;
  vm::Button* hornButton = nullptr;
  vm::Button* cameraButton = nullptr;
  vm::Scrollbar* lever = nullptr;
  vm::GameObject* pauseButton = nullptr;
  vm::GameObject* doorHolder = nullptr;
  vm::GameObject* doorHolder1 = nullptr;
  vm::Button* doorOpen = nullptr;
  vm::Button* doorClose = nullptr;
  vm::GameObject* stationPanel = nullptr;
  vm::Text* stationLabel = nullptr;
  vm::GameObject* light1 = nullptr;
  vm::Text* overSpeed = nullptr;
  vm::GameObject* lastStationPanel = nullptr;
  vm::GameObject* failurePanel = nullptr;

  vm::GameObject* rig = nullptr;
  game::SplineInterpolator* interp = nullptr;
  game::GameManagerAD* motion = nullptr;
  vm::GameObject* camera = nullptr;
  game::MoveCamera* freeLook = nullptr;
  game::cTimer* timer = nullptr;
  game::MainGamePlay* route = nullptr;
  game::passengerMovement* boarding = nullptr;
  game::SoundController* sounds = nullptr;
  game::DoorCloseTimer* closeCountdown = nullptr;

  vm::GameObject* stationModel = nullptr;
  vm::GameObject* underModel = nullptr;
  vm::GameObject* stopMarker = nullptr;
  vm::GameObject* underMarker = nullptr;
  vm::GameObject* stationView = nullptr;
  vm::GameObject* underView = nullptr;
  vm::GameObject* departureView = nullptr;
  vm::GameObject* tunnelView = nullptr;
  vm::GameObject* tunnelExitView = nullptr;
  std::vector<vm::GameObject*> switchPoints;

 private:
  // Static because it runs in the constructor's initializer list, before the engine and the
  // members after it exist.
  static vm::EngineConfig config(const vmtest::ScratchDir& dir) {
    vm::EngineConfig c;
    c.dataDir = dir.path();
    return c;
  }

  // The group is left out for the door buttons, whose holders carry it, and for displays such as
  // the lamp and the station name. A widget without one cannot be passed to clicks().
  vm::GameObject& widget(const char* name, vm::GameObject& parent, vm::Vec2 anchor, vm::Vec2 size,
                         bool group = true) {
    vm::GameObject& o = engine.world().create(name, &parent.transform());
    o.addComponent<vm::RectTransform>().place(anchor, {0, 0}, size);
    o.addComponent<vm::Image>();
    if (group) o.addComponent<vm::CanvasGroup>();
    return o;
  }

  void buildHud() {
    vm::World& w = engine.world();
    canvas = &w.create("Canvas");
    canvas->addComponent<vm::RectTransform>().fillParent();
    canvas->addComponent<vm::Canvas>();
    throttle = &widget("Throttle", *canvas, {0.9f, 0.4f}, {60, 300}).addComponent<vm::Slider>();
    // Full throttle is at the top of the 300-unit slider; pointOnSlider() is given the slider
    // itself, so dragThrottle() need not know the direction.
    throttle->direction = vm::SlideDirection::BottomToTop;
    stopButton = &widget("StopButton", *canvas, {0.1f, 0.1f}, {80, 80}).addComponent<vm::Button>();
    hornButton = &widget("HornButton", *canvas, {0.2f, 0.1f}, {80, 80}).addComponent<vm::Button>();
    cameraButton =
        &widget("CameraButton", *canvas, {0.9f, 0.9f}, {80, 60}).addComponent<vm::Button>();
    lever = &widget("SwitchLever", *canvas, {0.5f, 0.1f}, {200, 40}).addComponent<vm::Scrollbar>();
    pauseButton = &widget("PauseButton", *canvas, {0.1f, 0.9f}, {60, 60});
    pauseButton->addComponent<vm::Button>();
    doorHolder = &widget("DoorButtons", *canvas, {0.3f, 0.5f}, {120, 80});
    // The anchor counts within the parent, so this is the middle of the holder and not of the
    // screen.
    doorOpen = &widget("DoorOpenButton", *doorHolder, {0.5f, 0.5f}, {100, 60}, false)
                    .addComponent<vm::Button>();
    doorHolder1 = &widget("DoorButtons1", *canvas, {0.7f, 0.5f}, {120, 80});
    doorClose = &widget("DoorCloseButton", *doorHolder1, {0.5f, 0.5f}, {100, 60}, false)
                     .addComponent<vm::Button>();
    stationPanel = &widget("StationNamePanel", *canvas, {0.5f, 0.95f}, {300, 40}, false);
    stationLabel = &w.create("StationName", &stationPanel->transform()).addComponent<vm::Text>();
    light1 = &widget("SignalLamp", *canvas, {0.6f, 0.95f}, {30, 30}, false);
    overSpeed = &w.create("OverSpeed", &canvas->transform()).addComponent<vm::Text>();
    speedo = &w.create("Speedometer", &canvas->transform()).addComponent<vm::Text>();
    lastStationPanel = &w.create("LastStationPanel", &canvas->transform());
    failurePanel = &w.create("GameOver", &canvas->transform());
    // Hidden from the start, unlike the last-station panel above it, so a test that finds it
    // active knows that a failure was reported.
    failurePanel->setActive(false);
  }

  // A volume stands on the centre line, 6 m wide and half a metre deep along the track, so the
  // rig's 2 m box passes through it. The mesh is for the stop markers, whose visibility can then
  // be read with meshOn().
  vm::GameObject& volume(const char* name, const char* tag, float z, bool mesh = false) {
    vm::GameObject& v = engine.world().create(name);
    v.setTag(tag);
    v.transform().setPosition({0, 0, z});
    v.addComponent<vm::BoxCollider>().size = {6, 4, 0.5f};
    if (mesh) v.addComponent<vm::MeshRenderer>();
    return v;
  }
  // An object with a place and a direction, such as a camera view, a passenger spot or a station's
  // placeholder.
  vm::GameObject& pose(const char* name, vm::Vec3 at, vm::Vec3 euler = {0, 0, 0}) {
    vm::GameObject& p = engine.world().create(name);
    p.transform().setPosition(at);
    p.transform().setEulerAngles(euler);
    return p;
  }
  void boards(const char* front, const char* middle, const char* back) {
    for (const char* n : {front, middle, back})
      engine.world().create(n).addComponent<vm::TextMesh>();
  }

  void buildStations() {
    vm::World& w = engine.world();
    volume("CorrinVolume", "Corrin", kStationVolumeZ);
    stopMarker = &volume("EndPointSVR", "EndPointSVR", kStopMarkerZ, true);
    // The model stays at the origin while the placeholder below stands at kCorrinPlace, so a test
    // can see whether the controller has moved it.
    stationModel = &w.create("StationModel");
    stationModel->setTag("StationPrefab");
    pose("Corrindeltown", kCorrinPlace);
    boards("StationNameFront", "StationNameMiddle", "StationNameBack");
    // 8 m to the side of the stop marker and turned to look across the track. The underground view
    // stands on the other side with the opposite turn, so the two cannot be mixed up.
    stationView = &pose("StationView", {8, 3, kStopMarkerZ}, {0, 270, 0});
    // The driver camera's own offset, 2.6 m up and 9 m ahead, from a rig at the stop marker: z =
    // 309.
    departureView = &pose("DepartureView", {0, 2.6f, kStopMarkerZ + 9});

    volume("TunnelIn", "UnderStart", kTunnelEntryZ);
    volume("HarthVolume", "HarthHollow", kUnderStationZ);
    underMarker = &volume("EndPointSVRUnder", "EndPointSVRUnder", kUnderMarkerZ, true);
    volume("TunnelOut", "UnderEnd", kTunnelExitZ);
    underModel = &w.create("UnderGroundStation");
    pose("HarthHollow", kHarthPlace);
    boards("UStationNameFront", "UStationNameMiddle", "UStationNameBack");
    underView = &pose("UnderStationView", {-8, -5, kUnderMarkerZ}, {0, 90, 0});
    // The tunnel views are also 9 m ahead of their volumes, at z = 509 and 1009, but one is 6 m
    // below the track and the other 4 m above it.
    tunnelView = &pose("TunnelCamPose", {0, -6, kTunnelEntryZ + 9});
    tunnelExitView = &pose("tCamPos4", {0, 4, kTunnelExitZ + 9});
    pose("CamPos3", {0, -6, 0});

    for (const char* pa : {"PA0", "PA1", "PA2"}) w.create(pa);
    for (int i = 0; i < 2; ++i) {
      vm::GameObject& s = w.create("SwitchPoint" + std::to_string(i));
      s.setTag("TrackChange");
      // 50 m to the side, so a rig that drives past z = 1500 does not enter them; their colliders
      // are there to be switched and read with volumeOn().
      s.transform().setPosition({50, 0, 1500.0f + 10 * static_cast<float>(i)});
      s.addComponent<vm::BoxCollider>();
      switchPoints.push_back(&s);
    }
  }

  void buildPassengers() {
    vm::World& w = engine.world();
    // These are the places passenger groups can be sent to. The groups themselves all begin
    // together at x = 40, away from each of these, so a group found at its place was moved there.
    pose("StationPasseggerLocation", {10, 0, 280});
    pose("InPassLocation", {11, 0, 290});
    pose("OutPassLocation", {12, 0, 295});
    pose("UStationPassengerPos", {-10, -8, 780});
    pose("BabyOrignalPos", {13, 0, 285});
    for (const char* g : {"StationPassegger", "InPass", "OutPass", "UStationPassenger",
                          "InPassUnder", "SittingPassenger", "Rand"})
      pose(g, {40, 0, 0});
    // The parent carries the place and the child carries the animator, so moving the one leaves
    // the other's animation alone.
    vm::GameObject& baby = pose("BabyP", {40, 0, 0});
    vm::GameObject& figure = w.create("Baby", &baby.transform());
    figure.addComponent<vm::Animator>();
    // Away from the track: only their volumes' switches matter here.
    for (const char* v : {"FunnyTrigger", "Female3In"})
      pose(v, {-200, 0, 0}).addComponent<vm::BoxCollider>();
    pose("TeddyOnGround", {-200, 0, 0});
    pose("Teddy", {-200, 0, 0});
  }

  void wire() {
    game::MainGamePlay& r = *route;
    r.Light1 = light1;
    // Plain words in place of real sprites, so that lamp() can be compared with them directly.
    r.redS = "red";
    r.greenS = "green";
    r.sliderA = throttle;
    r.stopBtn = stopButton;
    r.camBtn = cameraButton;
    // The controller has two fields for the lever, this one and scrolBtn, and two for the camera
    // button, camBtn and mCam. Each pair must name the same widget, or the controller would change
    // one and read another.
    r.scrollbar = lever;
    r.hornBtn = hornButton;
    r.scrolBtn = lever;
    r.hudStName = stationLabel;
    r.stName = stationPanel;
    r.mCam = cameraButton;
    r.doorOpenButn = &doorOpen->gameObject();
    r.doorCloseButn = &doorClose->gameObject();
    r.doorBtnHolder = doorHolder;
    r.doorBtnHolder1 = doorHolder1;
    r.overSpeed = &overSpeed->gameObject();
    r.pauseBtn = pauseButton;
    r.LastStation = lastStationPanel;
    r.GO = failurePanel;
    r.campos = &stationView->transform();
    r.camposUnder = &underView->transform();
    r.cam = camera;
    r.camposNew = &departureView->transform();
    r.camposNew1 = &tunnelView->transform();
    r.EndPointSVR = stopMarker;
    r.UnderEndPointSVR = underMarker;
    // Looked up by name, so buildPassengers() must have run, and a name changed there has to be
    // changed here too.
    r.FunnyTrigger = any("FunnyTrigger");
    r.TeddyOnGround = any("TeddyOnGround");
    r.Teddy = any("Teddy");
    // Comes last: the fields above give the controller its widgets, while this call also takes the
    // boarding and countdown components, which the constructor must have created by now.
    // Designated initializers have to keep the order in which the struct declares its members.
    game::bindRouteControls(r, {.throttle = throttle,
                                .lever = lever,
                                .doorOpen = doorOpen,
                                .doorClose = doorClose,
                                .boarding = boarding,
                                .closeCountdown = closeCountdown});
  }
};

}  // namespace routefixture
