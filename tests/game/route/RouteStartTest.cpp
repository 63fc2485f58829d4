#include <gtest/gtest.h>

#include "RouteFixture.h"
#include "engine/audio/AudioListener.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"
#include "game/route/StationTables.h"

namespace {

using game::MainGamePlay;
using routefixture::RouteScene;

TEST(RouteStart, FindsItsObjectsByNameAndTagAndLeavesMissingOnesEmpty) {
  RouteScene s;
  MainGamePlay& r = *s.route;
  EXPECT_EQ(s.stopMarker, r.EP);
  EXPECT_EQ(s.underMarker, r.EPU);
  EXPECT_EQ(s.stationModel, r.Station);  // by its tag
  EXPECT_EQ(s.underModel, r.UStation);
  EXPECT_EQ(s.any("Corrindeltown"), r.corrin);  // a placeholder whose name differs
  EXPECT_EQ(s.any("HarthHollow"), r.HarthHollow);
  EXPECT_EQ(s.any("UStationNameMiddle"), r.UstNameMiddle);
  EXPECT_EQ(s.any("StationPassegger"), r.STP);
  EXPECT_EQ(s.any("BabyP"), r.BabyP);
  EXPECT_EQ(s.rig, r.TrainCamera);
  EXPECT_EQ(s.switchPoints, r.changeTrackTrigger);
  // Not in this scene: the field is emptied even if the scene had set it.
  EXPECT_EQ(nullptr, r.UStation2);
  EXPECT_EQ(nullptr, r.Northelm3);
  EXPECT_EQ(nullptr, r.videoAdsObj);
}

TEST(RouteStart, ShowsTheSavedDriverName) {
  RouteScene::Options o;
  o.beforeCreation = [](RouteScene& scene) {
    game::CryptograpicEncryption::SetString(game::prefkeys::kDNameKey, "Ada Quill");
    scene.route->drivername = &scene.engine.world().create("DriverName").addComponent<vm::Text>();
  };
  RouteScene s(o);
  EXPECT_EQ("Ada Quill", s.route->drivername->text);
}

TEST(RouteStart, PreparesTheControlsAndStartsTheFirstLeg) {
  RouteScene s;
  EXPECT_FALSE(s.doorHolder->activeSelf());
  EXPECT_FALSE(s.doorHolder1->activeSelf());
  EXPECT_FALSE(s.lastStationPanel->activeSelf());
  EXPECT_FLOAT_EQ(0.5f, s.lever->value());
  EXPECT_EQ("0", s.speedo->text);
  EXPECT_FALSE(s.timer->stop);
  // Started from 90 in this frame: one step at once, then the frame's own.
  EXPECT_FLOAT_EQ(90 - 2 * vm::Time::deltaTime(), game::cTimer::timeLeft);
}

// Creation clears the previous run's state, but not every flag: those the scene reset or the
// station cycle own are left as found, and the failure count starts again.
TEST(RouteCreation, ClearsTheRunStateItOwns) {
  bool* const cleared[] = {
      &MainGamePlay::isPassengerMoving,
      &MainGamePlay::isPassengerStopped,
      &MainGamePlay::startWalk,
      &MainGamePlay::isCameraStopped,
      &MainGamePlay::timeup,
      &MainGamePlay::Explode,
      &MainGamePlay::isTimeup,
      &MainGamePlay::isNotTrackChanged,
      &MainGamePlay::isNotTrackChangedNew,
      &MainGamePlay::isAnimOutside,
      &MainGamePlay::isAnimOutsideSt,
      &MainGamePlay::isAnimUnder,
      &MainGamePlay::isAnimUnderSt,
      &MainGamePlay::isUnderground,
      &MainGamePlay::islastpas,
      &MainGamePlay::stpTrain,
      &MainGamePlay::stpTrain2,
      &MainGamePlay::stpTrain3,
      &MainGamePlay::explodedReward,
      &MainGamePlay::isPasAnim,
      &game::DoorOpen::isDoorOpen,
      &game::DoorOpen::isDoorClose,
  };
  bool* const kept[] = {&MainGamePlay::isFalse,       &MainGamePlay::isCurved,
                        &MainGamePlay::isStraight,    &MainGamePlay::isScored,
                        &MainGamePlay::signal,        &MainGamePlay::istlerpZero,
                        &MainGamePlay::isUnderOutStop};
  RouteScene::Options o;
  o.beforeCreation = [&](RouteScene&) {
    for (bool* f : cleared) *f = true;
    for (bool* f : kept) *f = true;
    MainGamePlay::rewardCounter = 3;
  };
  RouteScene s(o);
  for (size_t i = 0; i < std::size(cleared); ++i) EXPECT_FALSE(*cleared[i]) << "cleared " << i;
  for (size_t i = 0; i < std::size(kept); ++i) EXPECT_TRUE(*kept[i]) << "kept " << i;
  EXPECT_EQ(0, MainGamePlay::rewardCounter);
  EXPECT_FALSE(s.route->isTrue);
}

TEST(RouteStart, AToyLeftOnThePlatformStaysArmedAcrossTheLoad) {
  for (bool carried : {false, true}) {
    SCOPED_TRACE(carried);
    RouteScene::Options o;
    o.toyCarriedOver = carried;
    RouteScene s(o);
    EXPECT_EQ(carried, game::BabyFunny::isfunnyStart);
    EXPECT_EQ(carried, s.any("TeddyOnGround")->activeSelf());
    EXPECT_EQ(carried, RouteScene::volumeOn(s.any("FunnyTrigger")));
    EXPECT_EQ(!carried, s.any("Teddy")->activeSelf());
    if (carried) {
      EXPECT_FALSE(game::TeddyPickup::isPick);
    }
  }
}

// The per-frame step: the lever arms the switch points only between its ends.
TEST(RouteFrame, TheLeverDisarmsTheSwitchPointsAtEitherEnd) {
  RouteScene s;
  struct Case {
    float lever;
    bool armed;
  };
  for (Case c : {Case{0.5f, true}, Case{0.2f, false}, Case{0.21f, true}, Case{0.8f, false},
                 Case{0.79f, true}, Case{0.0f, false}, Case{1.0f, false}}) {
    SCOPED_TRACE(c.lever);
    s.lever->setValue(c.lever);
    s.step();
    for (vm::GameObject* p : s.switchPoints) EXPECT_EQ(c.armed, RouteScene::volumeOn(p));
  }
}

// With no lever in the scene there is nothing to read: the switch points and the work site keep
// the volumes they have, and the rest of the frame still runs.
TEST(RouteFrame, WithoutALeverTheSwitchPointsAndTheWorkSiteAreLeftAlone) {
  vm::GameObject* workSite = nullptr;
  RouteScene::Options o;
  o.beforeCreation = [&workSite](RouteScene& scene) {
    workSite = &scene.engine.world().create("workinprogress_Mesh");
    workSite->addComponent<vm::BoxCollider>();
  };
  RouteScene s(o);
  s.route->scrollbar = nullptr;
  s.route->iswip2 = true;
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    for (vm::GameObject* p : s.switchPoints) p->getComponent<vm::Collider>()->enabled = on;
    workSite->getComponent<vm::Collider>()->enabled = on;
    s.overSpeed->text = "OVER";
    s.step();
    for (vm::GameObject* p : s.switchPoints) EXPECT_EQ(on, RouteScene::volumeOn(p));
    EXPECT_EQ(on, RouteScene::volumeOn(workSite));
    EXPECT_EQ(" ", s.overSpeed->text);
  }
}

TEST(RouteFrame, TheOverSpeedLineIsBlankedAtFiveKmhOrLess) {
  RouteScene s;
  struct Case {
    float tLerp;
    const char* shown;
  };
  for (Case c : {Case{0.05f, " "}, Case{0.06f, "OVER"}, Case{0.0f, " "}}) {
    SCOPED_TRACE(c.tLerp);
    s.overSpeed->text = "OVER";
    game::GameManagerAD::tLerp = c.tLerp;
    s.route->update();
    EXPECT_EQ(c.shown, s.overSpeed->text);
  }
}

TEST(RouteFrame, TheBackKeyLeavesForTheSelectionOnlyFromTheFailurePanel) {
  RouteScene s;
  const long loads = s.engine.scenes().loadCount();
  s.engine.input().keyDown(vm::Key::Back);
  s.step();
  s.engine.input().keyUp(vm::Key::Back);
  s.step();
  EXPECT_EQ(loads, s.engine.scenes().loadCount());

  s.failurePanel->setActive(true);
  s.engine.input().keyDown(vm::Key::Back);
  s.step();
  s.engine.input().keyUp(vm::Key::Back);
  s.step();
  EXPECT_EQ(1, s.engine.scenes().activeSceneIndex());
}

TEST(RouteFrame, ACrashScreenKeepsTheDrivingControlsUnclickable) {
  RouteScene s;
  MainGamePlay::Explode = true;
  s.step();
  for (vm::Component* c : std::initializer_list<vm::Component*>{
           s.throttle, s.stopButton, s.hornButton, s.lever, s.cameraButton})
    EXPECT_FALSE(RouteScene::clicks(c));
  EXPECT_FALSE(RouteScene::clicks(s.pauseButton));
  EXPECT_FALSE(s.freeLook->enabled);

  // Clicks switched back on are taken away again while the flag stays up.
  s.route->enableUI();
  EXPECT_TRUE(RouteScene::clicks(s.throttle));
  s.step();
  EXPECT_FALSE(RouteScene::clicks(s.throttle));
}

TEST(RouteControlsTest, TheLeverSpringsBackToTheCentreOnRelease) {
  RouteScene s;
  vm::Vec2 p = vm::ui::pointOnScrollbar(*s.lever, 0.9f);
  s.engine.input().pointerDown(p);
  s.step();
  EXPECT_FALSE(s.freeLook->enabled);
  EXPECT_GE(s.lever->value(), 0.8f);
  s.engine.input().pointerUp(p);
  s.step();
  EXPECT_TRUE(s.freeLook->enabled);
  EXPECT_FLOAT_EQ(0.5f, s.lever->value());
}

TEST(RouteControlsTest, NextLevelNeedsTheSavedPurpleLineScore) {
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    RouteScene s;
    if (saved) game::CryptograpicEncryption::SetInt(game::prefkeys::kScorePurpleKey, 900);
    s.stopMarker->setActive(false);
    s.route->GotoNext();
    EXPECT_EQ(saved, s.stopMarker->activeSelf());  // the station reset runs only with a score
    s.step();
    EXPECT_EQ(saved ? 3 : 0, s.engine.scenes().activeSceneIndex());
  }
}

// From the first line the Purple-line-up score opens the next one in Free Mode too; its Free
// Mode score alone does not.
TEST(RouteControlsTest, NextLevelInFreeModeNeedsThePurpleLineScore) {
  for (std::string_view key :
       {game::prefkeys::kScorePurpleKey, game::prefkeys::kScorePurpleKeyFM}) {
    SCOPED_TRACE(key);
    RouteScene::Options free;
    free.withTimerMode = false;
    RouteScene s(free);
    game::CryptograpicEncryption::SetInt(key, 900);
    s.route->GotoNext();
    s.step();
    EXPECT_EQ(key == game::prefkeys::kScorePurpleKey ? 3 : 0, s.engine.scenes().activeSceneIndex());
  }
}

TEST(RouteControlsTest, HomeGoesToTheMenuWithItsSplashAndFullTime) {
  RouteScene s;
  vm::Time::setTimeScale(0);
  vm::AudioListener::setVolume(0);  // as the pause panel leaves it
  s.route->HPlayBtn();
  s.step();
  EXPECT_EQ(0, s.engine.scenes().activeSceneIndex());
  EXPECT_TRUE(game::MainMenu::isSplash);
  EXPECT_FLOAT_EQ(1, vm::Time::timeScale());
  EXPECT_FLOAT_EQ(1, vm::AudioListener::volume());
}

// Every placeholder a station row moves a model to is one the start step looks up, and only
// rows that move a model name one.
TEST(StationTables, EveryPlaceholderInUseIsLookedUp) {
  using namespace game::route;
  for (std::span<const StationRow> line :
       {std::span<const StationRow>(kPurpleUp), std::span<const StationRow>(kGreenUp),
        std::span<const StationRow>(kPurpleDown), std::span<const StationRow>(kGreenDown)}) {
    for (const StationRow& row : line) {
      SCOPED_TRACE(row.volume);
      const bool moves = row.kind == Kind::A || row.kind == Kind::B;
      EXPECT_EQ(moves, row.model != nullptr);
      EXPECT_EQ(moves, row.placeholder != nullptr);
      if (!moves) continue;
      bool found = false;
      for (const Lookup& l : kLookupsLast) found |= l.field == row.placeholder;
      EXPECT_TRUE(found);
      EXPECT_LE(row.allowance, row.allowanceWithChild);
    }
  }
}

// Dragging the throttle does not turn the view; the driving controls' clicks go and come as one.
TEST(RouteControlsTest, TheThrottleHoldsTheViewAndTheUiSwitchesTheDrivingControlsTogether) {
  RouteScene s;
  const vm::Vec2 p = vm::ui::pointOnSlider(*s.throttle, 0);
  s.engine.input().pointerDown(p);
  s.step();
  EXPECT_FALSE(s.freeLook->enabled);
  s.engine.input().pointerUp(p);
  s.step();
  EXPECT_TRUE(s.freeLook->enabled);

  const std::initializer_list<vm::GameObject*> controls = {&s.stopButton->gameObject(),
                                                           &s.throttle->gameObject(),
                                                           &s.hornButton->gameObject(),
                                                           &s.lever->gameObject(),
                                                           &s.cameraButton->gameObject(),
                                                           s.doorHolder,
                                                           s.pauseButton};
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    if (on)
      s.route->enableUI();
    else
      s.route->disableUI();
    for (vm::GameObject* c : controls) EXPECT_EQ(on, RouteScene::clicks(c)) << c->name();
  }
}

// Whatever the scene before left: a stopped clock, a locked throttle, a speed line, a control
// meant to stay dead.
TEST(RouteStart, StartsTheClockFreesTheThrottleAndDeadensTheDisabledControl) {
  RouteScene::Options o;
  vm::GameObject* dead = nullptr;
  o.beforeCreation = [&dead](RouteScene& scene) {
    vm::Time::setTimeScale(0);
    scene.throttle->interactable = false;
    scene.route->sp = &scene.engine.world().create("Sp").addComponent<vm::Text>();
    scene.route->sp->text = "42";
    dead = &scene.engine.world().create("Dead");
    dead->addComponent<vm::CanvasGroup>();
    scene.route->disableBtn = dead;
  };
  RouteScene s(o);
  EXPECT_FLOAT_EQ(1, vm::Time::timeScale());
  EXPECT_TRUE(s.throttle->interactable);
  EXPECT_EQ("0", s.route->sp->text);
  EXPECT_FALSE(RouteScene::clicks(dead));
}

}  // namespace
