// A component that throws ends only the call that threw: the engine logs one line naming the
// component, its object, the callback and the message, and the frame goes on for everyone.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace vm;

namespace {

// Throws from whichever callbacks it is told to, and counts its updates.
struct Faulty : Behaviour {
  // start() reads three of these, so a test sets them before the first frame.
  bool inStart = false, inUpdate = false, inDelayed = false, inRoutine = false;
  int updates = 0, routineSteps = 0;
  void start() override {
    if (inDelayed) invoke(&Faulty::later, 0.1f);
    if (inRoutine) startCoroutine(steps());
    if (inStart) throw std::runtime_error("Invalid number of points");
  }
  // Counts before throwing, so updates includes the calls that failed.
  void update() override {
    ++updates;
    if (inUpdate) throw std::out_of_range("index 7 past the end");
  }
  void later() { throw std::logic_error("no partner"); }
  // Counts once before the wait and once after it: 1 would mean the routine was never resumed, 2
  // that it got as far as its throw.
  Routine steps() {
    ++routineSteps;
    co_await waitForSeconds(0.05f);
    ++routineSteps;
    throw std::runtime_error("routine gave up");
  }
};

struct Counter : Behaviour {
  int updates = 0;
  void update() override { ++updates; }
};

class ComponentFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is static and outlives a test, so it is emptied before and after; lines left by
    // another test would break the exact comparisons below.
    Debug::resetStatics();
    Debug::setEcho(false);
  }
  void TearDown() override { Debug::resetStatics(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(0.02f);
  }
  Engine engine;
  // Refers into the engine declared above it, so the two must stay in this order.
  World& world = engine.world();
};

}  // namespace

TEST_F(ComponentFailure, EachFailingCallbackIsLoggedOnceAndTheFrameGoesOn) {
  auto& a = world.create("TrainCamera").addComponent<Faulty>();
  a.inStart = true;
  auto& b = world.create("Speedometer").addComponent<Faulty>();
  b.inUpdate = b.inDelayed = b.inRoutine = true;
  auto& after = world.create("After").addComponent<Counter>();

  // 20 frames of 0.02 s make 0.4 s, past both the routine's 0.05 s wait and the 0.1 s delayed
  // call.
  frames(20);
  // The one that failed to start still updates; the others are untouched by the failures.
  EXPECT_EQ(a.updates, 20);
  // b throws in each of these 20 updates, yet the log below has one update line for it: the
  // repeats are not logged.
  EXPECT_EQ(b.updates, 20);
  EXPECT_EQ(after.updates, 20);
  EXPECT_EQ(b.routineSteps, 2);  // ran up to its throw, then ended
  // Lines come in the order of the failures: start and update in the first frame, then the routine
  // at 0.05 s and the delayed call at 0.1 s.
  EXPECT_EQ(Debug::lines(),
            (std::vector<std::string>{
                "Faulty on \"TrainCamera\" failed in start: Invalid number of points",
                "Faulty on \"Speedometer\" failed in update: index 7 past the end",
                "Faulty on \"Speedometer\" failed in a routine: routine gave up",
                "Faulty on \"Speedometer\" failed in a delayed call: no partner",
            }));
}

TEST_F(ComponentFailure, TriggerAndClickHandlersFailAlone) {
  struct Bump : Behaviour {
    int enters = 0;
    void onTriggerEnter(GameObject&) override {
      ++enters;
      throw std::runtime_error("bad volume");
    }
  };
  auto& volume = world.create("EndPointSVR");
  volume.transform().setPosition({0, 0, 10});
  volume.addComponent<BoxCollider>().size = {4, 4, 1};
  auto& bump = volume.addComponent<Bump>();
  auto& rig = world.create("Rig");
  rig.addComponent<BoxCollider>().size = {1, 1, 1};
  rig.addComponent<Rigidbody>();
  frames(1);
  // The volume is 1 deep around z = 10, so it spans 9.5 to 10.5. The rig goes from 0 to 20 in one
  // move and overlaps it at neither end, so the enter has to come from the path between them.
  rig.transform().setPosition({0, 0, 20}, vm::Move::Driven);
  frames(1);
  EXPECT_EQ(bump.enters, 1);

  auto& canvas = world.create("Canvas");
  canvas.addComponent<RectTransform>();
  canvas.addComponent<Canvas>();
  auto& btn = world.create("HornButton", &canvas.transform());
  auto& rt = btn.addComponent<RectTransform>();
  rt.place({0, 0}, {640, 360}, {200, 200});
  rt.pivot = {0.5f, 0.5f};
  btn.addComponent<Image>();
  int clicks = 0, later = 0;
  auto& button = btn.addComponent<Button>();
  // The listener that throws is added first, so the second one shows what happens to the rest of
  // the click.
  button.onClick.addListener([&] {
    ++clicks;
    throw std::runtime_error("horn missing");
  });
  button.onClick.addListener([&] { ++later; });
  frames(1);
  const Vec2 centre{640, 360};
  engine.input().pointerDown(centre);
  engine.input().pointerUp(centre);
  frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(later, 0);  // the rest of that click is lost, nothing more
  const auto lines = Debug::lines();
  // Stops the test here on a wrong count, since the lines are indexed next.
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "Bump on \"EndPointSVR\" failed in onTriggerEnter: bad volume");
  EXPECT_EQ(lines[1], "Button on \"HornButton\" failed in a release: horn missing");
}
