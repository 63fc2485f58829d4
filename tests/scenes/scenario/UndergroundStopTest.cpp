// Into the tunnel of the Purple line up on the real L1 scene: the first underground station
// stands where the scene put it, the next one gets the underground model; both are named on
// the underground boards, draw no child event, and their groups walk at the underground rates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Drive.h"
#include "LevelRun.h"
#include "app/headless/RunRecords.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/audio/SoundController.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/TriggerCol.h"
#include "game/station/BabyFunny.h"

namespace {

using scenario::kFrame;
using scenario::LevelRun;

std::string text(const LevelRun& run, const char* name) {
  vm::GameObject* o = run.findAny(name);
  if (!o) return "<missing>";
  if (auto* t = o->getComponent<vm::Text>()) return t->text;
  if (auto* m = o->getComponent<vm::TextMesh>()) return m->text;
  return "<no text>";
}
vm::Vec3 at(const LevelRun& run, const char* name) {
  return run.findAny(name)->transform().position();
}
float angleBetween(float a, float b) {
  float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360 - d);
}

std::optional<double> playedAt(const LevelRun& run, std::string_view object, double from) {
  for (const vm::AudioRecord& r : run.sounds())
    if (r.action == vm::AudioAction::Play && r.object == object && r.time >= from - 1e-6)
      return r.time;
  return std::nullopt;
}

// The state of the run in the frame its volume named a station.
struct Named {
  bool seen = false;
  double at = 0;
  bool underground = false;
  int draw = 0;
  bool armed = false;
  float allowance = 0;
};

// Each frame moves a group by `rate` x frame time of its remaining way (`moves` times when two
// steps move it): over n frames the way left shrinks by (1 - rate x frame)^(moves x n).
void expectApproachRate(LevelRun& run, const char* group, const char* target, float rate,
                        int moves = 1) {
  SCOPED_TRACE(group);
  const float before = vm::math::distance(at(run, group), at(run, target));
  ASSERT_GT(before, 0.5f) << "already there";
  constexpr int kFrames = 15;
  run.step(kFrames);
  const float after = vm::math::distance(at(run, group), at(run, target));
  EXPECT_NEAR(std::pow(1 - rate * kFrame, moves * kFrames), after / before, 1e-3);
}

TEST(UndergroundStop, TunnelStationsBoardsGroupsAndNoChildDraw) {
  LevelRun run(1);
  // The child-and-toy event armed at F.N. Road, the last stop above ground, and nowhere before.
  scenario::forceChildDraws(
      run, {{"Corrindel Town", 1}, {"Dunvasse", 2}, {"Elmarch", 4}, {"F.N. Road", 7}});
  std::map<std::string, Named> named;
  run.watchers.push_back([&] {
    const std::string ahead = app::stationAhead(run.engine.events());
    if (ahead.empty() || named[ahead].seen) return;
    named[ahead] = {true,
                    run.gameTime(),
                    game::MainGamePlay::isUnderground,
                    game::BabyFunny::indexPtr,
                    game::BabyFunny::isfunnyStart,
                    game::cTimer::timeLeft1};
  });
  auto stopAndClose = [&](const std::function<bool()>& closeWhen) {
    ASSERT_TRUE(scenario::driveToNextStop(run).stopped) << "at chainage " << run.chainage();
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorOpenButton"), 0);
    ASSERT_TRUE(run.runUntil([&] { return run.usable("DoorCloseButton"); }, 10));
    ASSERT_TRUE(run.runUntil(closeWhen, 40));
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorCloseButton"), 0);
    run.run(3.1f);
  };
  const auto now = [] { return true; };
  for (int k = 0; k < 5; ++k) {
    stopAndClose(now);
    if (testing::Test::HasFatalFailure()) return;
  }
  ASSERT_EQ("F.N. Road", app::stopRecords(run.engine.events()).back().station);
  ASSERT_TRUE(named["F.N. Road"].armed);
  const int lastOvergroundDraw = game::BabyFunny::indexPtr;
  const vm::Vec3 modelAtLoad = at(run, "UnderGroundStation");

  // The first station past the tunnel entry: the model stands there from the scene load.
  stopAndClose(now);
  {
    SCOPED_TRACE("Glenvarro Park");
    const Named& n = named["Glenvarro Park"];
    ASSERT_TRUE(n.seen);
    EXPECT_TRUE(n.underground);
    EXPECT_FALSE(game::BabyFunny::isfunnyStart);
    EXPECT_FLOAT_EQ(55, n.allowance);
    EXPECT_EQ(playedAt(run, "NextStationVeldic", n.at), n.at);
    EXPECT_NEAR(*playedAt(run, "Glenvarro", n.at) - n.at, 1.6, kFrame);
    EXPECT_NEAR(*playedAt(run, "vacate", n.at) - n.at, 6, kFrame);
    for (const char* b : {"UStationNameFront", "UStationNameMiddle", "UStationNameBack"})
      EXPECT_EQ("Glenvarro Park", text(run, b)) << b;
    EXPECT_EQ("F.N. Road", text(run, "StationNameFront"));
    EXPECT_EQ(modelAtLoad, at(run, "UnderGroundStation"));
  }

  // The next one: the underground model is moved there; the overground boards keep their name.
  ASSERT_TRUE(scenario::driveToNextStop(run).stopped) << "at chainage " << run.chainage();
  const Named& n = named["Harth Hollow"];
  ASSERT_TRUE(n.seen);
  EXPECT_TRUE(n.underground);
  EXPECT_EQ(playedAt(run, "NextStationEnglish", n.at), n.at);
  EXPECT_NEAR(*playedAt(run, "HarthHollow", n.at) - n.at, 1.6, kFrame);
  EXPECT_FALSE(playedAt(run, "vacate", n.at));
  for (const char* b : {"UStationNameFront", "UStationNameMiddle", "UStationNameBack"})
    EXPECT_EQ("Harth Hollow", text(run, b)) << b;
  EXPECT_EQ("Harth Hollow", text(run, "StationNameText"));
  EXPECT_EQ("F.N. Road", text(run, "StationNameFront"));
  vm::GameObject* model = run.findAny("UnderGroundStation");
  EXPECT_LT(vm::math::distance(model->transform().position(), at(run, "HarthHollow")), 1e-3f);
  EXPECT_LT(angleBetween(-128.2155f, model->transform().eulerAngles().y), 1e-3f);
  EXPECT_FLOAT_EQ(55, n.allowance);
  // No child draw below ground: the last overground draw stands, nothing is armed.
  EXPECT_EQ(lastOvergroundDraw, n.draw);
  EXPECT_FALSE(n.armed);
  EXPECT_TRUE(game::MainGamePlay::isAnimUnderSt);
  EXPECT_FALSE(game::MainGamePlay::isAnimOutsideSt);

  // The platform group walks from the stop; with the doors open the alighting and boarding
  // groups follow, each at its underground rate, while the overground groups stand.
  const vm::Vec3 overPlatform = at(run, "StationPassegger"), overBoarding = at(run, "InPass");
  expectApproachRate(run, "UStationPassenger", "UpassNewPos", 0.07f);
  ASSERT_GT(scenario::tapWhenUsable(run, "DoorOpenButton"), 0);
  ASSERT_TRUE(run.runUntil([&] { return run.usable("DoorCloseButton"); }, 10));
  run.step();
  expectApproachRate(run, "OutPass", "OutPasPosUnder", 0.1f);
  // Below ground the child's step moves the boarding group too, while the event armed at the
  // last station above ground still has the child walk with it.
  const bool childWalks = game::BabyFunny::babyLerp && !game::BabyFunny::isfunny;
  EXPECT_TRUE(childWalks);
  expectApproachRate(run, "InPassUnder", "UnderPassengerx", 0.15f, childWalks ? 2 : 1);
  EXPECT_EQ(overPlatform, at(run, "StationPassegger"));
  EXPECT_EQ(overBoarding, at(run, "InPass"));

  ASSERT_TRUE(run.runUntil([] { return game::TriggerCol::isYellowCol; }, 30))
      << "the underground boarders never reached their volume";
  ASSERT_GT(scenario::tapWhenUsable(run, "DoorCloseButton"), 0);
  run.run(3.1f);
  EXPECT_EQ("Passenger Boarded", app::judgements(run.engine.events()).back().sr);
  EXPECT_EQ("Passenger Boarded", app::stopRecords(run.engine.events()).back().verdict);
}

// What sounded in the frame of game time `t`.
std::vector<std::string> heardIn(const LevelRun& run, double t) {
  std::vector<std::string> out;
  for (const vm::AudioRecord& r : run.sounds())
    if (std::abs(r.time - t) < 1e-6)
      out.push_back(r.object + " " + std::string(vm::toString(r.action)));
  return out;
}

// Entering the tunnel swaps the train's loop for the tunnel's; leaving it swaps them back.
TEST(UndergroundStop, TunnelEntryAndExitSwapTheAmbienceLoops) {
  LevelRun run(1);
  struct Crossing {
    double at = -1;
    std::vector<std::string> heard;
    float loopVolume = 0;
    bool otherLoopPlaying = true;
  };
  Crossing in, out;
  bool below = false;
  bool trainLoopBefore = false;  // as the frame before the tunnel entry left it
  auto* sounds = run.find("TrainCamera")->getComponent<game::SoundController>();
  run.watchers.push_back([&] {
    if (game::MainGamePlay::isUnderground == below) {
      if (in.at < 0) trainLoopBefore = sounds->trainAmbience->isPlaying();
      return;
    }
    below = game::MainGamePlay::isUnderground;
    Crossing& c = below ? in : out;
    c = {run.gameTime(), heardIn(run, run.gameTime()),
         (below ? sounds->TunnelAmb : sounds->trainAmbience)->volume,
         (below ? sounds->trainAmbience : sounds->TunnelAmb)->isPlaying()};
  });
  while (out.at < 0 && app::stopRecords(run.engine.events()).size() < 12) {
    ASSERT_TRUE(scenario::driveToNextStop(run).stopped) << "at chainage " << run.chainage();
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorOpenButton"), 0);
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorCloseButton"), 0);
  }
  ASSERT_GE(in.at, 0) << "never entered the tunnel";
  ASSERT_GE(out.at, 0) << "never left the tunnel";

  using ::testing::Contains;
  EXPECT_TRUE(trainLoopBefore);
  EXPECT_FALSE(in.otherLoopPlaying);
  EXPECT_THAT(in.heard, Contains("TunnelAmb play"));
  EXPECT_FLOAT_EQ(0.4f, in.loopVolume);

  EXPECT_FALSE(out.otherLoopPlaying);
  EXPECT_THAT(out.heard, Contains("trainAmbience play"));
  EXPECT_FLOAT_EQ(0.4f, out.loopVolume);
}

}  // namespace
