#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "RouteFixture.h"
#include "app/headless/RunRecords.h"
#include "engine/render/Material.h"
#include "game/station/RandomPassenger.h"

namespace {

using game::MainGamePlay;
using namespace routefixture;

float yaw(vm::GameObject* o) {
  return o->transform().eulerAngles().y;
}
float gap(vm::GameObject* a, vm::GameObject* b) {
  return vm::math::distance(a->transform().position(), b->transform().position());
}

// Runs until the train has stopped at a marker.
void driveToStop(RouteScene& s) {
  for (int i = 0; i < 20000 && !MainGamePlay::stpTrain; ++i) s.step();
  ASSERT_TRUE(MainGamePlay::stpTrain) << "never stopped; z = " << s.z();
}

TEST(StationVolume, PlacesTheModelAndNamesTheStation) {
  RouteScene s;
  s.route->switchTrack = s.any("PA2");  // any hidden object serves as the prompt here
  s.route->switchTrack->setActive(false);
  s.stationPanel->setActive(false);
  s.dragThrottle(0.8f);
  s.driveTo(kStationVolumeZ + 2);

  EXPECT_NEAR(0, vm::math::distance(kCorrinPlace, s.stationModel->transform().position()), 1e-4);
  EXPECT_NEAR(268.17f, yaw(s.stationModel), 1e-3);
  for (const char* b : {"StationNameFront", "StationNameMiddle", "StationNameBack"})
    EXPECT_EQ("Corrindel Town", RouteScene::board(s.any(b))) << b;
  EXPECT_EQ("", RouteScene::board(s.any("UStationNameFront")));
  EXPECT_EQ("Corrindel Town", s.stationLabel->text);
  EXPECT_TRUE(s.stationPanel->activeSelf());
  EXPECT_TRUE(RouteScene::meshOn(s.stopMarker));
  EXPECT_TRUE(MainGamePlay::stpTrain2);
  EXPECT_FALSE(s.route->switchTrack->activeSelf());  // not a switch station
  EXPECT_EQ("Corrindel Town", app::stationAhead(s.engine.events()));
}

// The allowance of the coming leg follows the child-and-toy draw of this very station reset.
TEST(StationVolume, TheAllowancePairIsChosenAfterTheChildDraw) {
  RouteScene s;
  vm::GameObject& volume = *s.any("CorrinVolume");
  std::set<bool> seen;
  for (int i = 0; i < 60 && seen.size() < 2; ++i) {
    game::BabyFunny::babyCount = 0;
    s.route->onTriggerEnter(volume);
    const int draw = game::BabyFunny::indexPtr;
    const bool event = draw == 3 || draw == 7;
    ASSERT_GE(draw, 1);
    ASSERT_LE(draw, 8);
    EXPECT_EQ(event, game::BabyFunny::isfunnyStart) << draw;
    EXPECT_FLOAT_EQ(event ? 120.0f : 100.0f, game::cTimer::timeLeft1) << draw;
    seen.insert(event);
  }
  EXPECT_EQ(2u, seen.size()) << "both outcomes should come up in 60 draws";
}

// A volume entered again runs its branch again; its "PA" objects, hidden the first time, are
// skipped, not reported missing.
TEST(StationVolume, EnteredAgainItHidesItsObjectsWithoutReportingThemMissing) {
  RouteScene s;
  vm::GameObject& volume = s.engine.world().create("DunvasseVolume");
  volume.setTag("Dunvasse");
  for (int pass = 0; pass < 2; ++pass) {
    s.route->onTriggerEnter(volume);
    EXPECT_FALSE(s.any("PA1")->activeSelf()) << pass;
    EXPECT_EQ("Dunvasse", s.stationLabel->text) << pass;
  }
  const auto& missing = s.engine.missing().names();
  EXPECT_EQ(missing.end(), std::find(missing.begin(), missing.end(), "PA1"));

  // One the scene lacks is still reported.
  vm::GameObject& elmarch = s.engine.world().create("ElmarchVolume");
  elmarch.setTag("Elmarch");
  s.engine.world().destroy(*s.any("PA2"));
  s.step();
  s.route->onTriggerEnter(elmarch);
  EXPECT_NE(missing.end(), std::find(missing.begin(), missing.end(), "PA2"));
}

TEST(StationStop, StopsAtTheMarkerLocksTheThrottleAndGlidesToTheStationView) {
  RouteScene s;
  s.dragThrottle(0.8f);
  driveToStop(s);
  const float stoppedAt = s.z();

  EXPECT_TRUE(game::GameManagerAD::isTrainStopped);
  EXPECT_FLOAT_EQ(0, game::GameManagerAD::tLerp);
  EXPECT_FLOAT_EQ(0, s.throttle->value());
  EXPECT_FALSE(s.throttle->interactable);
  EXPECT_FALSE(s.stopButton->interactable);
  EXPECT_FALSE(s.cameraButton->interactable);
  EXPECT_FALSE(RouteScene::meshOn(s.stopMarker));
  EXPECT_EQ("red", s.lamp());
  EXPECT_FALSE(s.stationPanel->activeSelf());
  for (vm::Component* c : std::initializer_list<vm::Component*>{
           s.throttle, s.stopButton, s.hornButton, s.lever, s.cameraButton})
    EXPECT_FALSE(RouteScene::clicks(c));
  EXPECT_TRUE(RouteScene::clicks(s.pauseButton));
  EXPECT_TRUE(MainGamePlay::startWalk);
  EXPECT_TRUE(MainGamePlay::isAnimOutsideSt);
  EXPECT_FALSE(MainGamePlay::isAnimUnderSt);

  ASSERT_EQ(1u, app::stopRecords(s.engine.events()).size());
  EXPECT_EQ("Corrindel Town", app::stopRecords(s.engine.events())[0].station);
  EXPECT_TRUE(
      app::toJson(app::stopRecords(s.engine.events()))[0]["doors_opened_at"].is_null());  // not yet
  EXPECT_GT(app::stopRecords(s.engine.events())[0].arrivalReadout,
            5);  // the marker stops a fast train too

  // The throttle cannot be dragged and the train stays; the camera closes in on the view.
  const float before = gap(s.camera, s.stationView);
  s.dragThrottle(0.7f);
  s.run(1);
  EXPECT_FLOAT_EQ(0, s.throttle->value());
  EXPECT_FLOAT_EQ(stoppedAt, s.z());
  EXPECT_LT(gap(s.camera, s.stationView), before);
  EXPECT_FALSE(s.freeLook->enabled);

  // Releasing the hold during the glide does nothing: the doors come first.
  s.route->resetTr();
  EXPECT_TRUE(MainGamePlay::stpTrain);
}

TEST(StationStop, DoorsThenDepartureThenControlsBack) {
  RouteScene s;
  s.dragThrottle(0.8f);
  driveToStop(s);
  const float stopTime = vm::Time::time();

  s.run(4.8f);
  EXPECT_FALSE(s.doorHolder->activeSelf());
  s.run(0.4f);
  ASSERT_TRUE(s.doorHolder->activeSelf());
  EXPECT_TRUE(s.doorHolder1->activeSelf());
  EXPECT_TRUE(RouteScene::clicks(s.doorHolder));

  s.closeCountdown->gameObject().setActive(false);  // as the previous stop's close left it
  s.tap(*s.doorOpen);
  EXPECT_TRUE(MainGamePlay::isCameraStopped);
  // The door-close countdown shows and runs from the open press.
  EXPECT_TRUE(s.closeCountdown->gameObject().activeSelf());
  EXPECT_FALSE(s.closeCountdown->stop);
  EXPECT_FALSE(s.doorOpen->gameObject().activeSelf());
  EXPECT_FALSE(s.route->isTrue);
  ASSERT_TRUE(app::stopRecords(s.engine.events()).back().doorsOpenedAt.has_value());
  EXPECT_GT(*app::stopRecords(s.engine.events()).back().doorsOpenedAt, stopTime + 5);

  s.run(3.8f);
  EXPECT_FALSE(game::DoorOpen::isDoorOpen);
  s.run(0.4f);
  EXPECT_TRUE(game::DoorOpen::isDoorOpen);
  EXPECT_TRUE(s.doorClose->gameObject().activeSelf());
  EXPECT_TRUE(MainGamePlay::isAnimOutside);

  // Closing at once: nobody has boarded.
  s.tap(*s.doorClose);
  const float closedAt = vm::Time::time();
  EXPECT_FALSE(s.closeCountdown->gameObject().activeSelf());
  ASSERT_TRUE(app::stopRecords(s.engine.events()).back().doorsClosedAt.has_value());
  s.run(3.1f);  // the close step
  ASSERT_TRUE(game::passengerMovement::gotoNextSt);
  EXPECT_EQ("Passenger Not Boarded", app::stopRecords(s.engine.events()).back().verdict);
  EXPECT_TRUE(MainGamePlay::signal);
  {
    const nlohmann::ordered_json j = app::toJson(app::stopRecords(s.engine.events()));
    ASSERT_EQ(1u, j.size());
    EXPECT_EQ("Corrindel Town", j[0]["station"]);
    EXPECT_EQ("Passenger Not Boarded", j[0]["verdict"]);
    EXPECT_FLOAT_EQ(*app::stopRecords(s.engine.events())[0].doorsClosedAt,
                    j[0]["doors_closed_at"].get<float>());
    EXPECT_LT(j[0]["doors_opened_at"].get<float>(), j[0]["doors_closed_at"].get<float>());
  }

  // The departure glide runs toward the departure pose until the controls come back.
  const float before = gap(s.camera, s.departureView);
  s.run(1);
  EXPECT_LT(gap(s.camera, s.departureView), before);
  while (vm::Time::time() < closedAt + 3 + 6.9f) s.step();
  EXPECT_FALSE(s.throttle->interactable);
  EXPECT_FALSE(MainGamePlay::isFalse);
  s.run(0.3f);
  EXPECT_TRUE(s.throttle->interactable);
  EXPECT_TRUE(s.stopButton->interactable);
  EXPECT_TRUE(s.cameraButton->interactable);
  EXPECT_TRUE(RouteScene::clicks(s.throttle));
  EXPECT_FALSE(RouteScene::clicks(s.doorHolder));
  EXPECT_TRUE(MainGamePlay::isFalse);
  EXPECT_TRUE(s.freeLook->enabled);
  EXPECT_FALSE(game::GameManagerAD::isTrainStopped);
  EXPECT_EQ("green", s.lamp());
  EXPECT_TRUE(s.doorOpen->gameObject().activeSelf());  // ready inside hidden holders
  EXPECT_FALSE(s.doorHolder->activeSelf());

  // Still held until the player takes the throttle; then the train moves.
  EXPECT_TRUE(MainGamePlay::stpTrain);
  const float z = s.z();
  s.dragThrottle(0.6f);
  EXPECT_FALSE(MainGamePlay::stpTrain);
  s.run(3);
  EXPECT_GT(s.z(), z);
}

TEST(StationStop, TheLastStopShowsTheLastStationPanelUntilTheDoorsClose) {
  RouteScene s;
  MainGamePlay::islastpas = true;
  s.dragThrottle(0.8f);
  driveToStop(s);
  EXPECT_TRUE(s.lastStationPanel->activeSelf());
  s.route->LastPText();
  EXPECT_FALSE(s.lastStationPanel->activeSelf());
}

TEST(StationStop, TheTrainAmbienceGivesWayToTheStationAmbience) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    RouteScene s;
    game::MainMenu::isSound = sound;
    s.sounds->trainAmbience->play();
    s.sounds->stationAmb->play();
    s.dragThrottle(0.8f);
    driveToStop(s);
    EXPECT_FALSE(s.sounds->trainAmbience->isPlaying());
    EXPECT_EQ(sound, s.sounds->stationAmb->isPlaying());
    if (sound) {
      EXPECT_FLOAT_EQ(0.2f, s.sounds->stationAmb->volume);
    }
  }
}

// The stop blanks the over-speed line overground only, and not only on a rig with its sounds.
TEST(StationStop, TheOvergroundStopBlanksTheOverSpeedLine) {
  struct Case {
    bool underground;
    bool withSounds;
    const char* shown;
  };
  for (const Case& c : {Case{false, true, ""}, Case{false, false, ""}, Case{true, true, "OVER"},
                        Case{true, false, "OVER"}}) {
    SCOPED_TRACE(testing::Message()
                 << "underground " << c.underground << ", sounds " << c.withSounds);
    RouteScene s;
    if (!c.withSounds) {
      s.engine.world().destroy(*s.sounds);
      s.step();
    }
    s.overSpeed->text = "OVER";
    // Straight to the handler: the next frame's own step writes its " " at a standstill.
    s.route->onTriggerEnter(c.underground ? *s.underMarker : *s.stopMarker);
    EXPECT_EQ(c.shown, s.overSpeed->text);
  }
}

// Below ground: the tunnel entry re-arms the underground marker, kind B moves the underground
// model, and the stop there shows no last-stop objects.
TEST(StationStop, UndergroundStopAndTheTunnelVolumes) {
  RouteScene s;
  s.any("OutPass")->transform().setLocalPosition({9, 9, 9});
  MainGamePlay::islastpas = true;
  // Past the overground station without stopping there.
  s.stopMarker->getComponent<vm::Collider>()->enabled = false;
  s.dragThrottle(0.8f);
  s.driveTo(kTunnelEntryZ + 2);
  EXPECT_TRUE(MainGamePlay::isUnderground);
  EXPECT_TRUE(s.underMarker->activeSelf());
  // The tunnel pose was taken at entry; the camera rides on with the rig since.
  EXPECT_NEAR(-6, s.camera->transform().localPosition().y, 1e-4);
  EXPECT_NEAR(9, s.camera->transform().localPosition().z, 3);
  const vm::Vec3 out = s.any("OutPass")->transform().localPosition();
  EXPECT_NEAR(0.45f, out.x, 1e-5);
  EXPECT_NEAR(-5.5f, out.z, 1e-5);

  const int drawBefore = game::BabyFunny::indexPtr;
  s.driveTo(kUnderStationZ + 2);
  EXPECT_NEAR(0, vm::math::distance(kHarthPlace, s.underModel->transform().position()), 1e-4);
  EXPECT_NEAR(vm::math::wrapAngle(-128.2155f), yaw(s.underModel), 1e-3);
  for (const char* b : {"UStationNameFront", "UStationNameMiddle", "UStationNameBack"})
    EXPECT_EQ("Harth Hollow", RouteScene::board(s.any(b))) << b;
  EXPECT_EQ("Corrindel Town", RouteScene::board(s.any("StationNameFront")));
  EXPECT_EQ(drawBefore, game::BabyFunny::indexPtr);  // no child event below ground
  EXPECT_FLOAT_EQ(55, game::cTimer::timeLeft1);
  EXPECT_TRUE(RouteScene::meshOn(s.underMarker));

  driveToStop(s);
  EXPECT_GT(s.z(), kUnderMarkerZ - 2);
  EXPECT_TRUE(MainGamePlay::isAnimUnderSt);
  EXPECT_FALSE(MainGamePlay::isAnimOutsideSt);
  EXPECT_FALSE(RouteScene::meshOn(s.underMarker));
  EXPECT_FALSE(s.lastStationPanel->activeSelf());  // last-stop objects come only overground
  EXPECT_EQ("Harth Hollow", app::stopRecords(s.engine.events()).back().station);
  s.run(1);
  EXPECT_LT(gap(s.camera, s.underView), 20);

  // Out of the tunnel.
  MainGamePlay::stpTrain = false;
  MainGamePlay::istlerpZero = false;
  game::GameManagerAD::isTrainStopped = false;
  s.throttle->interactable = true;
  s.throttle->setValue(0.8f);
  s.driveTo(kTunnelExitZ + 1);
  EXPECT_FALSE(MainGamePlay::isUnderground);
  EXPECT_NEAR(4, s.camera->transform().localPosition().y, 1e-4);
  EXPECT_NEAR(1.474f, s.any("OutPass")->transform().localPosition().x, 1e-5);
}

// Runs from the stop to the close step: doors opened once the buttons show, closed once the
// close button shows.
void stopAndClose(RouteScene& s) {
  s.dragThrottle(0.8f);
  driveToStop(s);
  s.run(5.2f);
  s.tap(*s.doorOpen);
  s.run(4.2f);
  s.tap(*s.doorClose);
  s.run(3.1f);
  ASSERT_TRUE(game::passengerMovement::gotoNextSt);
}

// The door buttons are asked for in every frame of the glide, so the holders keep coming back
// until 5 s after the open press has ended it.
TEST(StationStop, TheDoorHoldersComeBackUntilFiveSecondsAfterTheGlideEnds) {
  RouteScene s;
  s.dragThrottle(0.8f);
  driveToStop(s);
  s.run(5.2f);
  s.tap(*s.doorOpen);
  const float pressedAt = vm::Time::time();
  auto holdersBack = [&] {
    s.doorHolder->setActive(false);
    s.doorHolder1->setActive(false);
    s.step();
    return s.doorHolder->activeSelf() && s.doorHolder1->activeSelf();
  };
  while (vm::Time::time() < pressedAt + 4.8f) ASSERT_TRUE(holdersBack()) << vm::Time::time();
  s.run(0.3f);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(holdersBack()) << i;
}

// The departure step asks for the controls in every frame until the next station volume
// re-arms the stop, so they are handed back each frame until 7 s after that volume.
TEST(StationStop, TheControlsAreHandedBackUntilSevenSecondsAfterTheNextStationVolume) {
  RouteScene s;
  stopAndClose(s);
  EXPECT_FALSE(MainGamePlay::isTimeup);
  // The alighting group stands at its home with the departure heading.
  vm::GameObject* out = s.any("OutPass");
  EXPECT_NEAR(0, gap(out, s.any("OutPassLocation")), 1e-4);
  EXPECT_NEAR(55.5f, out->transform().localEulerAngles().y, 1e-3);

  s.run(7.2f);
  ASSERT_TRUE(s.throttle->interactable);
  s.route->onTriggerEnter(*s.any("CorrinVolume"));
  ASSERT_FALSE(game::passengerMovement::gotoNextSt);
  const float enteredAt = vm::Time::time();
  // What each hand-back undoes.
  auto handedBack = [&] {
    game::SpeedLimit::isLimit5 = true;
    game::GameManagerAD::isTrainStopped = true;
    MainGamePlay::isAnimOutsideSt = true;
    game::BabyFunny::isfunny = true;
    s.doorHolder->setActive(true);
    s.light1->getComponent<vm::Image>()->sprite = "red";
    s.step();
    return !game::SpeedLimit::isLimit5 && !game::GameManagerAD::isTrainStopped &&
           !MainGamePlay::isAnimOutsideSt && !game::BabyFunny::isfunny &&
           !s.doorHolder->activeSelf() && s.lamp() == "green";
  };
  while (vm::Time::time() < enteredAt + 6.8f) ASSERT_TRUE(handedBack()) << vm::Time::time();
  s.run(0.3f);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(handedBack()) << i;
}

}  // namespace

// Entering a station's volume gives its crowd new looks: above ground the figures, their
// shapes and the poster boards; below ground the figures and the underground shapes only.
TEST(StationVolume, TheCrowdIsRedrawnForTheStationAheadAboveOrBelowGround) {
  struct Case {
    const char* volume;
    bool under;
  };
  for (const Case& c : {Case{"CorrinVolume", false}, Case{"HarthVolume", true}}) {
    SCOPED_TRACE(c.volume);
    game::RandomPassenger* looks = nullptr;
    RouteScene s({.beforeCreation = [&looks](RouteScene& r) {
      vm::World& w = r.engine.world();
      looks = &r.any("Rand")->addComponent<game::RandomPassenger>();
      for (auto* list : {&looks->Passangers, &looks->PassangersF, &looks->MeshObject,
                         &looks->AdBoards, &looks->MeshObjectUG}) {
        vm::GameObject& o = w.create("Figure");
        o.addComponent<vm::MeshRenderer>();
        list->push_back(&o);
      }
      for (auto* list :
           {&looks->randomMaterials, &looks->randomMaterialsF, &looks->randomMaterialsAd})
        list->push_back(vm::Material::make("drawn"));
      for (auto* list : {&looks->randomMesh1, &looks->randomMesh1UG})
        list->push_back(std::make_shared<vm::Mesh>());
    }});
    ASSERT_EQ(s.route->Rand, s.any("Rand"));
    const auto own = vm::Material::make("own");
    const auto ownShape = std::make_shared<vm::Mesh>();
    auto renderer = [](const game::RandomPassenger::Objects& o) {
      return o.front()->getComponent<vm::MeshRenderer>();
    };
    for (auto* list : {&looks->Passangers, &looks->PassangersF, &looks->AdBoards})
      renderer(*list)->material = own;
    for (auto* list : {&looks->MeshObject, &looks->MeshObjectUG}) renderer(*list)->mesh = ownShape;

    MainGamePlay::isUnderground = c.under;
    s.route->onTriggerEnter(*s.any(c.volume));
    EXPECT_NE(own, renderer(looks->Passangers)->material);
    EXPECT_NE(own, renderer(looks->PassangersF)->material);
    EXPECT_EQ(!c.under, renderer(looks->AdBoards)->material != own);
    EXPECT_EQ(!c.under, renderer(looks->MeshObject)->mesh != ownShape);
    EXPECT_EQ(c.under, renderer(looks->MeshObjectUG)->mesh != ownShape);
  }
}
