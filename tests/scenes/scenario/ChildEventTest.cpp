// The child-and-toy event on the real L1 scene, driven to both of its outcomes. The draws at
// the station resets are forced by seeding the game's generator as the train closes in on each
// station, so nothing else that draws random numbers moves them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Drive.h"
#include "LevelRun.h"
#include "app/headless/RunRecords.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progress/cTimer.h"
#include "game/speed/TriggerCol.h"
#include "game/station/BabyDress.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorOpen.h"
#include "game/station/TeddyPickup.h"

namespace {

using scenario::LevelRun;

struct Drawn {
  bool seen = false;
  int draw = 0;
  bool armed = false;
  int count = 0;
  float allowance = 0;
  bool toyOnGround = false;
};

std::vector<std::string> outfit(const LevelRun& run) {
  std::vector<std::string> out;
  auto* r = run.findAny("BabyDress")->getComponent<vm::MeshRenderer>();
  for (int i = 0; i < r->materialCount(); ++i) out.push_back(r->materialAt(i)->mainTexture);
  return out;
}

class ChildEvent : public ::testing::Test {
 protected:
  // Free Mode: waiting out the child's incident outlasts a leg's allowance.
  ChildEvent() : run(1, LevelRun::freeMode()) {
    scenario::forceChildDraws(
        run, {{"Corrindel Town", 3}, {"Dunvasse", 7}, {"Elmarch", 4}, {"F.N. Road", 3}});
    run.watchers.push_back([this] {
      const std::string ahead = app::stationAhead(run.engine.events());
      if (ahead.empty() || drawn[ahead].seen) return;
      vm::GameObject* toy = run.findAny("TeddyOnGround");
      drawn[ahead] = {true,
                      game::BabyFunny::indexPtr,
                      game::BabyFunny::isfunnyStart,
                      game::BabyFunny::babyCount,
                      game::cTimer::timeLeft1,
                      toy && toy->activeSelf()};
    });
  }
  // To the next stop and through its doors, closing them once `closeWhen` holds.
  void stopAndClose(const std::function<bool()>& closeWhen) {
    ASSERT_TRUE(scenario::driveToNextStop(run).stopped) << "at chainage " << run.chainage();
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorOpenButton"), 0);
    ASSERT_TRUE(run.runUntil([&] { return run.usable("DoorCloseButton"); }, 10));
    ASSERT_TRUE(run.runUntil(closeWhen, 40)) << "never came to closing the doors";
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorCloseButton"), 0);
    run.run(3.1f);
  }
  app::Judgement verdict() const { return app::judgements(run.engine.events()).back(); }

  LevelRun run;
  std::map<std::string, Drawn> drawn;
};

bool adultsIn() {
  return game::TriggerCol::isYellowCol;
}

TEST_F(ChildEvent, AwayAtTheCloseLosesTheStopAndTwoEventsAreTheMostBlueThenOrange) {
  const auto& dress = *run.findAny("BabyDress")->getComponent<game::BabyDress>();

  // The first stop of a scene never draws.
  stopAndClose(adultsIn);
  EXPECT_FALSE(drawn["Brellow Vale"].armed);
  EXPECT_EQ("Passenger Boarded", verdict().sr);

  // The two events of the scene: the first in blue with the longer allowance, the doors closed
  // with every adult in but the child off after the toy; the second in orange, the doors closed
  // as soon as the child has left its companion. Either way the toy is on the platform and the
  // child is left behind.
  struct EventStop {
    const char* station;
    bool (*closeWhen)();
    int draw, count;
    float allowance;
    std::vector<std::string> game::BabyDress::*outfit;
  };
  const EventStop events[] = {
      {"Corrindel Town", [] { return game::BabyFunny::isBabyOut && adultsIn(); }, 3, 1, 120,
       &game::BabyDress::babyDressBlue},
      {"Dunvasse", [] { return game::BabyFunny::isBabyOut; }, 7, 2, 80,
       &game::BabyDress::babyDressOrange},
  };
  for (const EventStop& e : events) {
    SCOPED_TRACE(e.station);
    stopAndClose(e.closeWhen);
    const Drawn& d = drawn[e.station];
    ASSERT_EQ(e.draw, d.draw);
    EXPECT_TRUE(d.armed);
    EXPECT_EQ(e.count, d.count);
    EXPECT_FLOAT_EQ(e.allowance, d.allowance);
    EXPECT_TRUE(d.toyOnGround);
    EXPECT_EQ(dress.*e.outfit, outfit(run));
    EXPECT_EQ("Baby Not Boarded", verdict().sr);
    EXPECT_EQ("Lost", verdict().gl);
    EXPECT_EQ(-100, verdict().amount);
    EXPECT_EQ("Baby Not Boarded", app::stopRecords(run.engine.events()).back().verdict);
  }

  // A plain draw: no event, the toy stays out of sight, the adults decide; the child neither
  // animates nor walks to the train while the doors are open.
  const vm::GameObject* carrier = run.findAny("BabyP");
  const auto* childAnim = run.findAny("Baby")->getComponent<vm::Animator>();
  std::optional<vm::Vec3> childAt;
  bool childMoved = false, childAnimated = false;
  run.watchers.push_back([&] {
    if (!game::DoorOpen::isDoorOpen || app::stationAhead(run.engine.events()) != "Elmarch") return;
    if (!childAt) childAt = carrier->transform().position();
    childMoved = childMoved || carrier->transform().position() != *childAt;
    childAnimated = childAnimated || childAnim->enabled;
  });
  stopAndClose(adultsIn);
  {
    SCOPED_TRACE("Elmarch");
    const Drawn& d = drawn["Elmarch"];
    ASSERT_EQ(4, d.draw);
    EXPECT_FALSE(d.armed);
    EXPECT_FLOAT_EQ(70, d.allowance);
    EXPECT_FALSE(d.toyOnGround);
    EXPECT_EQ("Passenger Boarded", verdict().sr);
    ASSERT_TRUE(childAt) << "the doors never opened";
    EXPECT_FALSE(childMoved);
    EXPECT_FALSE(childAnimated);
  }

  // A winning draw after two events arms nothing; the outfit stays orange.
  ASSERT_TRUE(scenario::driveToNextStop(run).stopped);
  ASSERT_TRUE(drawn["F.N. Road"].seen);
  {
    SCOPED_TRACE("F.N. Road");
    const Drawn& d = drawn["F.N. Road"];
    ASSERT_EQ(3, d.draw);
    EXPECT_FALSE(d.armed);
    EXPECT_EQ(2, d.count);
    EXPECT_FALSE(d.toyOnGround);
    EXPECT_EQ(dress.babyDressOrange, outfit(run));
  }
}

// The first event, at Corrindel Town: the child goes for the toy, picks it up and is back
// with its companion before the doors close, so the adults decide the stop.
TEST_F(ChildEvent, BackWithTheToyBeforeTheDoorsCloseIsJudgedOnTheAdults) {
  stopAndClose(adultsIn);
  bool wentAway = false, pickedUp = false;
  run.watchers.push_back([&] {
    wentAway = wentAway || game::BabyFunny::isBabyOut;
    pickedUp = pickedUp || game::TeddyPickup::isPick;
  });
  stopAndClose([&] { return wentAway && !game::BabyFunny::isBabyOut && adultsIn(); });
  ASSERT_EQ(3, drawn["Corrindel Town"].draw);
  EXPECT_TRUE(pickedUp);
  EXPECT_TRUE(run.findAny("Teddy")->activeInHierarchy());
  EXPECT_FALSE(run.findAny("TeddyOnGround")->activeSelf());
  EXPECT_EQ("Passenger Boarded", verdict().sr);
  EXPECT_EQ(100, verdict().amount);
}

}  // namespace
