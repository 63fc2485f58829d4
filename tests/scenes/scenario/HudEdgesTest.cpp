// The HUD's corners in the real L1, played through its controls and the back key: failure
// offers that refuse the pause, the watch-video button offline, the ways out of the end
// panels, the controls while paused, a resume inside the pause ad's half second, and the
// camera views above ground and under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Drive.h"
#include "LevelRun.h"
#include "app/headless/RunScript.h"
#include "app/headless/ScriptDriver.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScratchDir.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/frontend/MoveCamera.h"
#include "game/frontend/MultipleCamera.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/services/VexaAdvertisement.h"
#include "game/speed/TriggerCol.h"
#include "game/station/BabyFunny.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"
#include "support/VecExpect.h"

namespace {

using game::MainGamePlay;
using scenario::LevelRun;

void backKey(LevelRun& run) {
  run.engine.input().keyDown(vm::Key::Back);
  run.step();
  run.engine.input().keyUp(vm::Key::Back);
  run.step();
}

std::string text(const LevelRun& run, const char* name) {
  vm::GameObject* o = run.findAny(name);
  auto* t = o ? o->getComponent<vm::Text>() : nullptr;
  return t ? t->text : "<no text " + std::string(name) + ">";
}

// The unit ids the ad service was asked to show.
std::vector<std::string> shows(const LevelRun& run) {
  std::vector<std::string> out;
  for (const vm::AdRecord& r : run.engine.services().ads().history())
    if (r.event == "show") out.push_back(r.unitId);
  return out;
}

// A run whose ad service has nothing to show.
LevelRun::Options noAds() {
  LevelRun::Options o;
  o.beforeLoad = [](vm::Engine& e) {
    e.services().ads().setAvailability(vm::AdAvailability::None);
  };
  return o;
}

void afterTheShow(LevelRun& run) {
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 30));
}

void timeUpOnTheFirstLeg(LevelRun& run) {
  ASSERT_TRUE(run.runUntil([] { return game::cTimer::timeUpReward; }, 95));
}

// While a failure's continue offer is up, neither the back key nor the pause button pauses:
// the offer stays as it was.
TEST(FailureOffer, NeitherTheBackKeyNorThePauseButtonPausesBehindIt) {
  struct Case {
    const char* failure;
    void (*fail)(LevelRun&);
  };
  constexpr Case kCases[] = {{"crash", scenario::runIntoTheNextPlatform},
                             {"time up", timeUpOnTheFirstLeg}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.failure);
    LevelRun run(1);
    ASSERT_NO_FATAL_FAILURE(c.fail(run));
    ASSERT_TRUE(run.find("SaveMePanel")) << "a video is loaded: the offer";
    const float scale = vm::Time::timeScale();
    backKey(run);
    if (run.find("PauseButton")) run.tap("PauseButton");
    run.run(1);
    EXPECT_FALSE(run.find("PausePanel"));
    EXPECT_TRUE(run.find("SaveMePanel"));
    EXPECT_EQ(vm::Time::timeScale(), scale);
    EXPECT_EQ(vm::AudioListener::volume(), 1);
    EXPECT_TRUE(shows(run).empty()) << "no pause ad";
  }
}

// Offline, the watch-video button says why on both panels' message lines and offers the retry
// in its place; the run stays stopped behind the offer.
TEST(FailureOffer, OfflineTheWatchButtonGivesWayToRetryOnBothPanels) {
  LevelRun run(1);
  ASSERT_NO_FATAL_FAILURE(scenario::runIntoTheNextPlatform(run));
  ASSERT_TRUE(run.find("SaveMePanel"));
  run.engine.services().platform().setReachabilityOverride(vm::NetworkReachability::NotReachable);
  run.tap("WatchVideoButton");
  run.run(1);
  for (const char* line : {"SaveMeMessage", "GameOverMessage"})
    EXPECT_EQ(text(run, line), "No Internet for Reward, Retry") << line;
  EXPECT_TRUE(run.find("SaveMePanel"));
  EXPECT_FALSE(run.findAny("WatchVideoButton")->activeSelf());
  EXPECT_TRUE(run.usable("RetryButton"));
  EXPECT_FALSE(run.findAny("GameOverWatchVideoButton")->activeSelf());
  EXPECT_TRUE(run.findAny("GameOverRetryButton")->activeSelf());
  EXPECT_TRUE(MainGamePlay::explodedReward);
  EXPECT_TRUE(shows(run).empty());
}

TEST(EndPanels, OnTheGameOverPanelTheBackKeyLeadsToTheSelection) {
  LevelRun run(1, noAds());
  ASSERT_NO_FATAL_FAILURE(scenario::runIntoTheNextPlatform(run));
  ASSERT_TRUE(run.find("GameOverPanel"));
  backKey(run);
  EXPECT_EQ(run.engine.scenes().activeSceneIndex(), 1);
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_EQ(vm::AudioListener::volume(), 1);
}

// L1 replayed from its bundled script, as `sim` plays it, to the level-complete panel.
TEST(EndPanels, OnTheLevelCompletePanelTheBackKeyLeadsToTheMenu) {
  const std::filesystem::path file =
      std::filesystem::path(VELDMARK_SOURCE_DIR) / "scripts" / "l1-complete.run";
  std::ifstream in(file);
  std::stringstream source;
  source << in.rdbuf();
  app::ScriptDriver drive(app::parseRunScript(source.str(), "l1-complete.run"), "l1-complete.run");

  vmtest::ScratchDir dir;
  vm::EngineConfig c;
  c.seed = 28;  // the script's own
  c.dataDir = dir.path();
  vmtest::resetGameStatics();
  vm::Debug::setEcho(false);
  scenes::registerAll();
  game::LoadingScreen::isTimerMode = true;
  vm::Engine engine(c);
  engine.scenes().loadNow("L1");
  constexpr double kDt = 1.0 / 60;
  auto complete = [&engine] {
    vm::GameObject* p = engine.world().findAny("LevelCompletePanel");
    return p && p->activeInHierarchy();
  };
  long played = 0;
  for (; played < 1200 * 60 && !complete(); ++played) {
    drive.apply(engine, static_cast<double>(played) * kDt);
    engine.step(static_cast<float>(kDt));
  }
  ASSERT_TRUE(complete()) << "at " << played * kDt << " s";
  for (int i = 0; i < 60; ++i) engine.step(static_cast<float>(kDt));  // its interstitial freezes
  engine.input().keyDown(vm::Key::Back);
  engine.step(static_cast<float>(kDt));
  engine.input().keyUp(vm::Key::Back);
  engine.step(static_cast<float>(kDt));
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 0);
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_EQ(vm::AudioListener::volume(), 1);
  vmtest::resetGameStatics();
}

TEST(Paused, TheDrivingControlsTakeNoTouchUntilTheResume) {
  LevelRun run(1);
  ASSERT_NO_FATAL_FAILURE(afterTheShow(run));
  constexpr const char* kControls[] = {"Throttle", "StopButton", "HornButton", "CameraButton"};
  run.tap("PauseButton");
  const std::string tip = text(run, "PauseTip");
  EXPECT_NE(std::find(std::begin(scenes::texts::kTips), std::end(scenes::texts::kTips), tip),
            std::end(scenes::texts::kTips))
      << tip;
  for (const char* control : kControls) EXPECT_FALSE(run.usable(control)) << control;
  run.run(1);
  EXPECT_EQ(vm::Time::timeScale(), 0);
  run.tap("ResumeButton");
  for (const char* control : kControls) EXPECT_TRUE(run.usable(control)) << control;
  run.dragThrottle(1);
  run.run(2);
  EXPECT_GT(scenario::readout(run), 0);
}

// The pause ad's half second runs on after an early resume: the interstitial still comes and
// freezes the game with no panel up, and a second pause and resume sets it going again.
TEST(Paused, AResumeWithinHalfASecondStillGetsTheInterstitialAndItsFreeze) {
  LevelRun run(1);
  ASSERT_NO_FATAL_FAILURE(afterTheShow(run));
  run.tap("PauseButton");
  run.tap("ResumeButton");
  EXPECT_TRUE(shows(run).empty());
  run.run(0.6f);
  EXPECT_EQ(shows(run), std::vector<std::string>{"Interstitial_Android"});
  EXPECT_EQ(vm::Time::timeScale(), 0);
  EXPECT_FALSE(run.find("PausePanel"));
  EXPECT_TRUE(run.find("PauseButton"));
  run.tap("PauseButton");
  run.tap("ResumeButton");
  EXPECT_EQ(vm::Time::timeScale(), 1);
}

// The camera-view button steps through the rig's views after the first, round and round; the
// free-look goes with every regular view.
TEST(CameraViews, ThePressesVisitEveryViewAfterTheFirstInTurn) {
  LevelRun run(1);
  ASSERT_NO_FATAL_FAILURE(afterTheShow(run));
  auto* views = run.findAny(scenes::names::kCameraViews)->getComponent<game::MultipleCamera>();
  vm::GameObject* cam = run.findAny(scenes::names::kDriverCamera);
  const int count = static_cast<int>(views->NewCameraPosition.size());
  ASSERT_GE(count, 4);
  for (int press = 0; press < 2 * (count - 1); ++press) {
    const int expected = press % (count - 1) + 1;
    SCOPED_TRACE(expected);
    run.tap("CameraButton");
    EXPECT_EQ(views->i, expected);
    expectVec(views->NewCameraPosition[static_cast<size_t>(expected)]->transform().position(),
              cam->transform().position());
    EXPECT_TRUE(cam->getComponent<game::MoveCamera>()->enabled);
  }
}

// Under ground the press that reaches view 3 looks back along the train from the front, with
// no free-look until the next press. Pressed on the way from the first underground station to
// the next, once that station's volume is more than 7 s behind: until then the route
// controller hands the free-look back every frame, as it brings the controls back.
TEST(CameraViews, UndergroundViewThreeLooksBackWithoutFreeLookUntilTheNextPress) {
  LevelRun run(1, LevelRun::freeMode());
  game::BabyFunny::babyCount = 2;  // no child-and-toy event holds a stop up
  size_t k = 0;
  for (; k < run.line.stations.size(); ++k) {
    const scenes::lines::Station& s = run.line.stations[k];
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(scenario::driveToNextStop(run, 200, scenario::DriveStyle::AgainstClock).stopped)
        << run.chainage();
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorOpenButton"), 0);
    ASSERT_TRUE(run.runUntil([] { return game::TriggerCol::isYellowCol; }, 30));
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorCloseButton"), 0);
    if (s.underground) break;
  }
  ASSERT_LT(k + 1, run.line.stations.size());
  const scenes::lines::Station& next = run.line.stations[k + 1];
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 30));
  run.dragThrottle(0.1f);  // 10 km/h: 8 s past the volume is still short of the approach
  // The lever held at one end across any switch point on the way.
  for (const scenes::lines::SwitchPoint& sw : run.line.switches) {
    if (sw.chainage < run.chainage() || sw.chainage > next.volumeChainage) continue;
    ASSERT_TRUE(run.runUntil([&] { return run.chainage() > sw.chainage - 45; }, 120));
    run.holdLever(1);
    ASSERT_TRUE(run.runUntil([&] { return run.chainage() > sw.chainage + 20; }, 60));
    run.releaseLever();
  }
  ASSERT_TRUE(run.runUntil([&] { return run.chainage() > next.volumeChainage; }, 120));
  run.run(8);
  ASSERT_TRUE(MainGamePlay::isUnderground);
  ASSERT_LT(run.chainage(), next.limit5Chainage - 5);

  auto* views = run.findAny(scenes::names::kCameraViews)->getComponent<game::MultipleCamera>();
  vm::GameObject* cam = run.findAny(scenes::names::kDriverCamera);
  auto* look = cam->getComponent<game::MoveCamera>();
  while (views->i != 2) run.tap("CameraButton");
  EXPECT_TRUE(look->enabled);
  run.tap("CameraButton");
  ASSERT_EQ(views->i, 3);
  expectVec(views->CamFront->transform().position(), cam->transform().position());
  expectVec(vm::Vec3(0, 180, 0), cam->transform().localEulerAngles());
  EXPECT_FALSE(look->enabled);

  // A drag across the screen leaves the view where it is.
  const vm::Quat before = cam->transform().localRotation();
  run.engine.input().pointerDown({640, 360});
  run.step();
  run.engine.input().pointerMove({900, 360});
  run.run(0.5f);
  run.engine.input().pointerUp({900, 360});
  run.step();
  EXPECT_FALSE(look->enabled);
  EXPECT_NEAR(1, std::abs(glm::dot(before, cam->transform().localRotation())), 1e-6f);

  run.tap("CameraButton");
  EXPECT_EQ(views->i, 4);
  EXPECT_TRUE(look->enabled);
}

// Each scene with ads asks for the interstitial 0.1 s after it starts and for the rewarded
// video 0.3 s after that.
TEST(AdLoads, TheSceneAsksForTheInterstitialAtATenthOfASecondAndTheVideoAtFourTenths) {
  LevelRun::Options options;
  options.frame = 1.0f / 60;
  LevelRun run(1, options);
  run.run(1);
  std::vector<std::pair<std::string, float>> loads;
  for (const vm::AdRecord& r : run.engine.services().ads().history())
    if (r.event == "load") loads.emplace_back(r.unitId, r.t);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].first, "Interstitial_Android");
  EXPECT_NEAR(loads[0].second, 0.1f, 1.5f / 60);
  EXPECT_EQ(loads[1].first, "Rewarded_Android");
  EXPECT_NEAR(loads[1].second, 0.4f, 1.5f / 60);
}

// The pause asks for its interstitial whether or not one is loaded; the service's refusal is
// logged and the pause freezes all the same.
TEST(AdLoads, APauseWithNoInterstitialLoadedStillAsksAndTheRefusalIsLogged) {
  LevelRun run(1, noAds());
  ASSERT_NO_FATAL_FAILURE(afterTheShow(run));
  ASSERT_FALSE(game::VexaAdvertisement::instance->IsReadyInterstitial());
  vm::Debug::clear();
  run.tap("PauseButton");
  run.run(1);
  EXPECT_EQ(shows(run), std::vector<std::string>{"Interstitial_Android"});
  const std::vector<std::string> log = vm::Debug::lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Ads Showing"), log.end());
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.starts_with("Error showing Ad Unit Interstitial_Android: ");
  }));
  EXPECT_EQ(vm::Time::timeScale(), 0);
  EXPECT_TRUE(run.find("PausePanel"));
}

}  // namespace
