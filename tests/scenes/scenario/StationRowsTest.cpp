// The station volumes of each level's real scene, entered in line order as the train meets them
// (the tunnel volumes between): where each moves the station models, what the boards and the
// HUD say, which objects go, and the allowance of the leg it starts. Then the work stretch of
// the Purple line up driven at full throttle, and the departure's hand-back of the signals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Drive.h"
#include "LevelRun.h"
#include "app/headless/RunRecords.h"
#include "engine/math/Color.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/StationTables.h"
#include "game/speed/SpeedLimit.h"
#include "game/station/BabyFunny.h"
#include "scenes/builders/LevelNames.h"
#include "scenes/builders/Names.h"

namespace {

using game::MainGamePlay;
using game::route::Kind;
using game::route::Match;
using scenario::LevelRun;

const std::string& board(vm::GameObject* o) {
  return o->getComponent<vm::TextMesh>()->text;
}

// World rotation (0, yaw, 0) to within a thousandth of a degree.
bool heading(const vm::GameObject* o, float yawDegrees) {
  const vm::Vec3 e = o->transform().eulerAngles();
  auto near0 = [](float deg) {
    const float w = vm::math::wrapAngle(deg);
    return std::min(w, 360 - w) < 1e-3f;
  };
  return near0(e.x) && near0(e.z) && near0(e.y - yawDegrees);
}

class StationRows : public ::testing::TestWithParam<int> {};

TEST_P(StationRows, EachVolumePlacesNamesHidesAndTimesItsLegAsItsRowSays) {
  const int level = GetParam();
  LevelRun run(level);
  run.step();
  vm::World& w = run.engine.world();
  MainGamePlay& route = *run.findAny(scenes::names::kTrainCamera)->getComponent<MainGamePlay>();
  vm::GameObject* tunnelIn = w.findWithTag("UnderStart");
  vm::GameObject* tunnelOut = w.findWithTag("UnderEnd");
  ASSERT_TRUE(tunnelIn && tunnelOut && route.Station && route.switchTrack);

  const auto rows = game::route::kLineStations[level - 1];
  const auto firstBelow =
      std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.kind == Kind::B; });
  vm::GameObject* const underModel = route.*(firstBelow->model);
  ASSERT_TRUE(underModel);
  bool underground = false;
  bool childLeftArmed = false;  // alternates what the last overground draw left, below ground
  for (const game::route::StationRow& row : rows) {
    SCOPED_TRACE(std::string(row.name));
    const bool below = row.kind == Kind::B || row.kind == Kind::D;
    if (below != underground) {
      route.onTriggerEnter(below ? *tunnelIn : *tunnelOut);
      underground = below;
    }
    vm::GameObject* volume =
        row.match == Match::Tag ? w.findWithTag(row.volume) : run.findAny(std::string(row.volume));
    ASSERT_TRUE(volume);
    vm::GameObject* marker = underground ? route.UnderEndPointSVR : route.EndPointSVR;
    marker->setActive(false);
    route.switchTrack->setActive(false);
    MainGamePlay::stpTrain2 = false;
    const int drawBefore = game::BabyFunny::indexPtr;
    const vm::Vec3 overWas = route.Station->transform().position();
    const vm::Vec3 underWas = underModel->transform().position();
    if (underground) game::BabyFunny::isfunnyStart = childLeftArmed = !childLeftArmed;

    route.onTriggerEnter(*volume);

    const std::string middle(row.middle.empty() ? row.name : row.middle);
    if (underground) {
      for (vm::GameObject* b : {route.UstNameFront, route.UstNameMiddle, route.UstNameBack})
        EXPECT_EQ(row.name, board(b));
    } else {
      EXPECT_EQ(row.name, board(route.StationNameFront));
      EXPECT_EQ(middle, board(route.StationNameMiddle));
      EXPECT_EQ(row.name, board(route.StationNameBack));
    }
    EXPECT_EQ(row.name, route.hudStName->text);
    EXPECT_TRUE(route.stName->activeSelf());
    switch (row.kind) {
      case Kind::A:
      case Kind::B: {
        vm::GameObject* model = route.*row.model;
        vm::GameObject* place = route.*row.placeholder;
        ASSERT_TRUE(model && place);
        EXPECT_EQ(place->transform().position(), model->transform().position());
        EXPECT_TRUE(heading(model, row.yAngle)) << model->transform().eulerAngles().y;
        EXPECT_TRUE(marker->activeSelf()) << "the stop is armed again";
        break;
      }
      case Kind::C:
      case Kind::D:
        EXPECT_EQ(overWas, route.Station->transform().position());
        EXPECT_EQ(underWas, underModel->transform().position());
        EXPECT_FALSE(marker->activeSelf()) << "the scene or the tunnel entry armed it";
        break;
    }
    EXPECT_EQ(row.kind != Kind::D, MainGamePlay::stpTrain2) << "a reset or a first station";
    if (underground) {
      EXPECT_EQ(drawBefore, game::BabyFunny::indexPtr) << "no child-and-toy draw below ground";
      EXPECT_EQ(childLeftArmed, game::BabyFunny::isfunnyStart);
    }
    EXPECT_EQ(game::BabyFunny::isfunnyStart ? row.allowanceWithChild : row.allowance,
              game::cTimer::timeLeft1);
    for (std::string_view pa : row.hidden) {
      if (pa.empty()) continue;
      const vm::GameObject* hidden = run.findAny(std::string(pa));
      ASSERT_TRUE(hidden) << pa;
      EXPECT_FALSE(hidden->activeSelf()) << pa;
    }
    EXPECT_EQ(row.showSwitchTrack, route.switchTrack->activeSelf());
    EXPECT_EQ(row.lastStation, MainGamePlay::islastpas);
  }
  EXPECT_TRUE(run.engine.missing().names().empty())
      << "first missing: " << run.engine.missing().names().front();
}

INSTANTIATE_TEST_SUITE_P(Levels, StationRows, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "L" + std::to_string(info.param); });

// Off from the second stop (Corrindel Town) into the work stretch at a walking pace, the lever
// held, the hint closed; inside the 15 km/h zone the throttle is pushed to the top.
TEST(WorkStretch, AtFullThrottleTheReadoutStopsAtThirtyAndLeavingAboveFifteenLoses) {
  LevelRun run(1);
  scenario::workStops(run, 2);
  game::SpeedLimit& limits =
      *run.findAny(scenes::names::kTrainCamera)->getComponent<game::SpeedLimit>();
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 20));
  run.dragThrottle(0.1f);
  ASSERT_TRUE(run.runUntil([&] { return limits.isLimit15; }, 60)) << run.chainage();
  EXPECT_EQ("15", limits.speedLimit->text);
  run.dragThrottle(1);
  auto* throttle = run.findAny("Throttle")->getComponent<vm::Slider>();
  EXPECT_FLOAT_EQ(0.3f, throttle->value()) << "the top of the throttle is 30 km/h here";

  int fastest = 0;
  bool warned = false, quiet = false;
  run.watchers.push_back([&] {
    if (!limits.isLimit15) return;
    const int r = scenario::readout(run);
    fastest = std::max(fastest, r);
    const bool over = limits.speedo->color == vm::Color::red() &&
                      limits.overSpeed->getComponent<vm::Text>()->text == "Over Speed" &&
                      limits.overSpeed->activeInHierarchy();
    if (r > 15) warned = warned || over;
    if (r > 15 && !over) quiet = true;
  });
  ASSERT_GT(scenario::tapWhenUsable(run, "WorkZoneHint", 60), 0);
  run.holdLever(1);  // across the work site
  const size_t judgedBefore = app::judgements(run.engine.events()).size();
  ASSERT_TRUE(run.runUntil([&] { return !limits.isLimit15; }, 120)) << run.chainage();
  EXPECT_FALSE(MainGamePlay::Explode);
  EXPECT_LE(fastest, 30);
  EXPECT_GT(fastest, 20) << "full throttle took it well over the limit";
  EXPECT_TRUE(warned);
  EXPECT_FALSE(quiet) << "above 15 the readout was not red with the warning in every frame";

  const auto judged = app::judgements(run.engine.events());
  ASSERT_EQ(judgedBefore + 1, judged.size());
  EXPECT_EQ(-100, judged.back().amount);
  EXPECT_EQ("Lost", judged.back().gl);
  EXPECT_EQ("15 Speed Limit Crossed", judged.back().sr);
}

// From 7 s after the close step until 7 s after the next station volume, the controls are
// handed back every frame: the signal lamps beside the track are green again each time. The
// leg from Elmarch to F.N. Road has no switch point.
TEST(Departure, EveryHandBackShowsTheGreenLampsUntilSevenSecondsAfterTheNextVolume) {
  LevelRun run(1, LevelRun::freeMode());
  scenario::workStops(run, 4);
  vm::GameObject* lamps[] = {
      run.findAny(scenes::level::kGreenSignal), run.findAny(scenes::level::kGreenSignalUnder),
      run.findAny(scenes::level::kRedSignal), run.findAny(scenes::level::kRedSignalUnder)};
  for (vm::GameObject* l : lamps) ASSERT_TRUE(l);
  auto turnedGreen = [&] {
    lamps[0]->setActive(false);
    lamps[1]->setActive(false);
    lamps[2]->setActive(true);
    lamps[3]->setActive(true);
    run.step();
    return lamps[0]->activeSelf() && lamps[1]->activeSelf() && !lamps[2]->activeSelf() &&
           !lamps[3]->activeSelf();
  };
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 20));
  EXPECT_TRUE(turnedGreen());
  const std::string next = run.line.stations[4].name;
  run.dragThrottle(0.3f);
  ASSERT_TRUE(run.runUntil([&] { return app::stationAhead(run.engine.events()) == next; }, 120))
      << run.chainage() << " " << app::stationAhead(run.engine.events());
  const double enteredAt = run.gameTime();
  run.dragThrottle(0);
  while (run.gameTime() < enteredAt + 6.8) ASSERT_TRUE(turnedGreen()) << run.gameTime();
  run.run(0.4f);
  EXPECT_FALSE(turnedGreen());
}

// The tunnel volumes of every level: into the tunnel the underground stop is armed without a
// child-and-toy draw and the overground walkers stop; out of it the overground stop is armed
// and drawn for. Each puts the camera and the alighting group on its own pose.
TEST(TunnelVolumes, EntryAndExitArmTheirSectionsStopAndPoseTheCameraAndTheAlighters) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE("L" + std::to_string(level));
    LevelRun run(level);
    run.step();
    vm::World& w = run.engine.world();
    MainGamePlay& route = *run.findAny(scenes::names::kTrainCamera)->getComponent<MainGamePlay>();
    ASSERT_TRUE(route.cam && route.camposNew1 && route.tCamPos4 && route.OutP &&
                route.TeddyOnGround);
    vm::Transform& cam = route.cam->transform();
    const vm::Transform& out = route.OutP->transform();

    MainGamePlay::isAnimOutside = MainGamePlay::isAnimOutsideSt = true;
    route.TeddyOnGround->setActive(true);
    route.UnderEndPointSVR->setActive(false);
    game::BabyFunny::indexPtr = 10;
    cam.setLocalEulerAngles({10, 20, 30});
    route.onTriggerEnter(*w.findWithTag("UnderStart"));
    EXPECT_TRUE(MainGamePlay::isUnderground);
    EXPECT_TRUE(route.UnderEndPointSVR->activeSelf());
    EXPECT_EQ(10, game::BabyFunny::indexPtr);
    EXPECT_FALSE(MainGamePlay::isAnimOutside);
    EXPECT_FALSE(MainGamePlay::isAnimOutsideSt);
    EXPECT_FALSE(route.TeddyOnGround->activeSelf());
    EXPECT_NEAR(0, vm::math::distance(route.camposNew1->position(), cam.position()), 1e-3f);
    EXPECT_NEAR(0, vm::math::distance(vm::Vec3(0), cam.localEulerAngles()), 1e-4f);
    EXPECT_NEAR(0, vm::math::distance(vm::Vec3(0.45f, -2, -5.5f), out.localPosition()), 1e-5f);
    EXPECT_NEAR(220, out.localEulerAngles().y, 1e-3f);

    route.EndPointSVR->setActive(false);
    cam.setLocalEulerAngles({10, 20, 30});
    route.onTriggerEnter(*w.findWithTag("UnderEnd"));
    EXPECT_FALSE(MainGamePlay::isUnderground);
    EXPECT_TRUE(route.EndPointSVR->activeSelf());
    EXPECT_GE(game::BabyFunny::indexPtr, 1) << "drawn again above ground";
    EXPECT_LE(game::BabyFunny::indexPtr, 8);
    EXPECT_NEAR(0, vm::math::distance(route.tCamPos4->transform().position(), cam.position()),
                1e-3f);
    EXPECT_NEAR(0, vm::math::distance(vm::Vec3(0), cam.localEulerAngles()), 1e-4f);
    EXPECT_NEAR(0, vm::math::distance(vm::Vec3(1.474f, -1.99f, -5.357f), out.localPosition()),
                1e-5f);
    EXPECT_NEAR(53.78f, out.localEulerAngles().y, 1e-3f);
  }
}

}  // namespace
