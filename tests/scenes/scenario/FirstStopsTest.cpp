// The first three stops of the Purple line up, driven through the HUD on the real level scene:
// what is announced and when, the names on the boards and the HUD, the station model's place,
// the doors reaching their marks, the boarding verdict, the next leg's allowance and the
// controls coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Drive.h"
#include "LevelRun.h"
#include "app/headless/RunRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/speed/TriggerCol.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorOpen.h"

namespace {

using scenario::kFrame;
using scenario::LevelRun;

// The first play of `object` at or after game time `from`.
std::optional<double> playedAt(const LevelRun& run, std::string_view object, double from) {
  for (const vm::AudioRecord& r : run.sounds())
    if (r.action == vm::AudioAction::Play && r.object == object && r.time >= from - 1e-6)
      return r.time;
  return std::nullopt;
}

std::string text(const LevelRun& run, const char* name) {
  vm::GameObject* o = run.findAny(name);
  if (!o) return "<missing " + std::string(name) + ">";
  if (auto* t = o->getComponent<vm::Text>()) return t->text;
  if (auto* m = o->getComponent<vm::TextMesh>()) return m->text;
  return "<no text>";
}

float yawOf(const vm::GameObject& o) {
  return o.transform().eulerAngles().y;
}
// Degrees, either way round.
float angleBetween(float a, float b) {
  float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360 - d);
}

// Every door leaf of the train with its open and closed marks.
struct Leaf {
  vm::GameObject* leaf;
  vm::GameObject* open;
  vm::GameObject* closed;
};
std::vector<Leaf> leavesOf(const LevelRun& run) {
  std::vector<Leaf> out;
  for (std::string set : {"", "R"})
    for (std::string side : {"L", "R"})
      for (std::string way : {"", "2", "3"})
        out.push_back({run.findAny(set + "Door" + side + way),
                       run.findAny(set + "newDoorPos" + side + way),
                       run.findAny(set + "doorClose" + side + way)});
  return out;
}
float gap(const vm::GameObject* a, const vm::GameObject* b) {
  return vm::math::distance(a->transform().position(), b->transform().position());
}

struct Stop {
  const char* name;
  const char* leadIn;
  const char* clip;
  bool vacate;
  const char* placeholder;  // where the model is put; none at the first station
  float yaw;
  float allowance;  // without the child-and-toy event
  bool switchPrompt;
  bool waitForBoarding;  // or close the doors as soon as the button is there
};

// From the line's design: the first three rows of the Purple line up.
const Stop kStops[] = {
    {"Brellow Vale", "NextStationEnglish", "brellow", false, nullptr, 0, 60, false, true},
    {"Corrindel Town", "NextStationVeldic", "corrin", true, "Corrindeltown", 268.17f, 100, false,
     false},
    {"Dunvasse", "NextStationEnglish", "dunvasse", false, "Dunvasse", 223.55f, 60, true, true},
};

// What the run looked like the moment the HUD first named a station.
struct Named {
  double at = -1;
  float timeLeft1 = 0;
  bool childDrawn = false;
  bool switchPrompt = false;
};

TEST(FirstStops, PurpleLineUpFromBrellowValeToDunvasse) {
  LevelRun run(1);
  // As if this scene had had its two child-and-toy events already: the station resets draw
  // but arm nothing, so every verdict here is the adults' (the event has tests of its own).
  game::BabyFunny::babyCount = 2;
  Named named[std::size(kStops)];
  std::string shown = text(run, "StationNameText");
  run.watchers.push_back([&] {
    const std::string now = text(run, "StationNameText");
    if (now == shown) return;
    shown = now;
    for (size_t k = 0; k < std::size(kStops); ++k)
      if (now == kStops[k].name && named[k].at < 0) {
        vm::GameObject* prompt = run.findAny("SwitchTrackPrompt");
        named[k] = {run.gameTime(), game::cTimer::timeLeft1, game::BabyFunny::isfunnyStart,
                    prompt && prompt->activeSelf()};
      }
  });

  for (size_t k = 0; k < std::size(kStops); ++k) {
    const Stop& s = kStops[k];
    SCOPED_TRACE(s.name);
    const scenario::DriveResult drive = scenario::driveToNextStop(run);
    ASSERT_TRUE(drive.stopped) << "never stopped; at chainage " << run.chainage();
    EXPECT_LE(drive.fastestInApproach, 5) << "the helper broke the approach limit";
    ASSERT_EQ(k + 1, app::stopRecords(run.engine.events()).size());
    EXPECT_EQ(s.name, app::stopRecords(run.engine.events())[k].station);
    const double stoppedAt = app::stopRecords(run.engine.events())[k].arrivedAt;

    // Announced as the HUD named the station: the lead-in at once, the station 1.6 s later.
    const Named& n = named[k];
    ASSERT_GE(n.at, 0) << "the HUD never showed the name";
    EXPECT_EQ(playedAt(run, s.leadIn, n.at), n.at);
    const auto clip = playedAt(run, s.clip, n.at);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(*clip - n.at, 1.6, kFrame);
    const auto vacate = playedAt(run, "vacate", n.at);
    if (s.vacate) {
      ASSERT_TRUE(vacate);
      EXPECT_NEAR(*vacate - n.at, 6, kFrame);
    } else {
      EXPECT_FALSE(vacate && *vacate < n.at + 10) << "vacate played after " << s.name;
    }

    for (const char* board : {"StationNameFront", "StationNameMiddle", "StationNameBack"})
      EXPECT_EQ(s.name, text(run, board)) << board;
    if (s.placeholder) {
      const vm::GameObject* model = run.findAny("StationModel");
      const vm::GameObject* place = run.findAny(s.placeholder);
      ASSERT_TRUE(model && place);
      EXPECT_LT(gap(model, place), 1e-3f);
      EXPECT_LT(angleBetween(s.yaw, yawOf(*model)), 1e-3f);
    }
    EXPECT_EQ(s.switchPrompt, n.switchPrompt);
    EXPECT_FALSE(n.childDrawn);
    EXPECT_FLOAT_EQ(s.allowance, n.timeLeft1);

    // Door buttons 5 s after the stop; the leaves open until the passengers may move, 4 s
    // after the press, and are then a few percent short of their open marks.
    const std::vector<Leaf> leaves = leavesOf(run);
    for (const Leaf& l : leaves) ASSERT_TRUE(l.leaf && l.open && l.closed);
    const double openAt = scenario::tapWhenUsable(run, "DoorOpenButton");
    ASSERT_GT(openAt, 0);
    EXPECT_NEAR(openAt - stoppedAt, 5, 2 * kFrame);
    std::vector<float> wide;
    for (const Leaf& l : leaves) wide.push_back(gap(l.open, l.closed));
    const double closeOffered = [&] {
      run.runUntil([&] { return run.usable("DoorCloseButton"); }, 10);
      return run.gameTime();
    }();
    EXPECT_NEAR(closeOffered - openAt, 4, 2 * kFrame);
    EXPECT_TRUE(game::DoorOpen::isDoorOpen);
    for (size_t i = 0; i < leaves.size(); ++i) {
      const float shortOf = gap(leaves[i].leaf, leaves[i].open) / wide[i];
      EXPECT_GT(shortOf, 0.005f) << leaves[i].leaf->name();
      EXPECT_LT(shortOf, 0.03f) << leaves[i].leaf->name();
    }

    if (s.waitForBoarding) {
      ASSERT_TRUE(run.runUntil([] { return game::TriggerCol::isYellowCol; }, 30))
          << "the boarding group never reached its volume";
    } else {
      EXPECT_FALSE(game::TriggerCol::isYellowCol);
    }
    const int score = game::ScoreManager::score;
    const double closeAt = scenario::tapWhenUsable(run, "DoorCloseButton");
    ASSERT_GT(closeAt, 0);

    // 3 s later the doors are shut and the stop is judged.
    run.run(3 + kFrame);
    for (const Leaf& l : leaves)
      EXPECT_LT(gap(l.leaf, l.closed), 0.005f * gap(l.open, l.closed)) << l.leaf->name();
    const auto all = app::judgements(run.engine.events());
    ASSERT_FALSE(all.empty());
    const app::Judgement& j = all.back();
    EXPECT_NEAR(j.time - closeAt, 3, kFrame);
    const int amount = s.waitForBoarding ? 100 : -100;
    EXPECT_EQ(amount, j.amount);
    EXPECT_EQ(s.waitForBoarding ? "Gained" : "Lost", j.gl);
    EXPECT_EQ(s.waitForBoarding ? "Passenger Boarded" : "Passenger Not Boarded", j.sr);
    EXPECT_EQ(j.sr, app::stopRecords(run.engine.events())[k].verdict);
    EXPECT_EQ(score + amount, game::ScoreManager::score);

    // The throttle takes a press again 7 s after the close step, and not before.
    EXPECT_FALSE(run.usable("Throttle"));
    ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 10));
    EXPECT_NEAR(run.gameTime() - closeAt, 10, 2 * kFrame);
  }
}

}  // namespace
