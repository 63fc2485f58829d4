/*
 * Drives the scheduler with fixed frame lengths and reads back which delayed calls and coroutines
 * ran, in what order and in which frame. Timed's methods append "name@frame" to one shared log, so
 * a single comparison covers both order and timing. Most tests file their work first and then step
 * the engine, since due calls run inside step(). Others check that pending entries disappear when
 * their owner is cancelled, deactivated or destroyed, and that long runs neither shift a due time
 * nor pile up entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

using namespace vm;

namespace {

// Shared by all Timed objects of all engines, so an unwanted call from a second object shows up
// here too. The fixture clears it before each test.
std::vector<std::string> gLog;

struct Timed : Behaviour {
  void a() { gLog.push_back("a@" + std::to_string(Time::frameCount())); }
  void b() { gLog.push_back("b@" + std::to_string(Time::frameCount())); }
  // Cancels its own repetition from inside the third call. Tests that need it to go on start ticks
  // far below zero, so the count does not reach 3.
  void tick() {
    gLog.push_back("tick@" + std::to_string(Time::frameCount()));
    if (++ticks == 3) cancelInvoke(&Timed::tick);
  }
  // Asks for a zero-delay call while the scheduler is already running calls, to show that the new
  // one waits for the next frame.
  void chain() {
    gLog.push_back("chain@" + std::to_string(Time::frameCount()));
    invoke(&Timed::a, 0);
  }
  int ticks = 0;

  Routine waits() {
    gLog.push_back("r0@" + std::to_string(Time::frameCount()));
    co_await waitForSeconds(0.05f);
    gLog.push_back("r1@" + std::to_string(Time::frameCount()));
    co_await nextFrame();
    gLog.push_back("r2@" + std::to_string(Time::frameCount()));
    co_await endOfFrame();
    gLog.push_back("r3@" + std::to_string(Time::frameCount()));
  }
  // Has no end of its own, so it stops when the scheduler drops it.
  Routine forever() {
    while (true) {
      co_await waitForSeconds(0.01f);
      gLog.push_back("f");
    }
  }
  void update() override {
    if (markUpdates) gLog.push_back("update@" + std::to_string(Time::frameCount()));
  }
  bool markUpdates = false;
};

// engine must stay declared before t, whose initialiser uses it. t is a reference into the world
// and dangles once a test has destroyed its object.
class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  Engine engine;
  Timed& t = engine.world().create("t").addComponent<Timed>();
};

}  // namespace

TEST_F(SchedulerTest, SameFrameCallsRunInDueTimeThenRequestOrder) {
  // One 0.05 s step makes all three due in frame 1. The 0.01 call comes first although it was
  // requested last; the two at 0.03 keep their request order, b before a.
  t.invoke(&Timed::b, 0.03f);
  t.invoke(&Timed::a, 0.03f);
  t.invoke(&Timed::b, 0.01f);
  engine.step(0.05f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"b@1", "b@1", "a@1"}));
}

TEST_F(SchedulerTest, ManyCallsRunInDueOrderAfterSomeAreCancelled) {
  // Dues out of order, a second object's calls cancelled from the middle of the pile.
  Timed& other = engine.world().create("other").addComponent<Timed>();
  // 17 and 40 share no factor, so each due time from 0.01 to 0.40 comes up exactly once, but
  // scattered: i = 0, 1, 2, 3 give 0.01, 0.18, 0.35, 0.12.
  for (int i = 0; i < 40; ++i) {
    const float due = 0.01f * static_cast<float>((i * 17) % 40 + 1);
    t.invoke(i % 2 ? &Timed::a : &Timed::b, due);
    other.invoke(&Timed::a, due);
  }
  // Without an argument this drops all calls of that one object. Any left over would add entries
  // to the shared log and break the count of 40.
  other.cancelInvoke();
  for (int i = 0; i < 40; ++i) engine.step(0.01f);
  ASSERT_EQ(gLog.size(), 40u);
  // Due at 0.01 k: (17 i) mod 40 = k - 1 puts b and a in turn (17 is odd and 40 even).
  for (size_t k = 0; k < gLog.size(); ++k)
    EXPECT_EQ(gLog[k], std::string(k % 2 ? "a@" : "b@") + std::to_string(k + 1)) << k;
}

TEST_F(SchedulerTest, CallsRunInGameTimeAndStopAtScaleZero) {
  t.invoke(&Timed::a, 0.1f);
  // Frames go on counting while game time stands still. After ten frozen frames the call still
  // needs its full 0.1 s, which frames 11 and 12 supply, hence a@12.
  Time::setTimeScale(0);
  for (int i = 0; i < 10; ++i) engine.step(0.05f);
  EXPECT_TRUE(gLog.empty());
  Time::setTimeScale(1);
  engine.step(0.05f);
  engine.step(0.05f);
  EXPECT_EQ(gLog, std::vector<std::string>{"a@12"});
}

TEST_F(SchedulerTest, DisabledBehaviourStillGetsItsCallsAndCancelWorks) {
  t.enabled = false;
  t.invoke(&Timed::a, 0.01f);
  t.invoke(&Timed::b, 0.01f);
  EXPECT_TRUE(t.isInvoking(&Timed::b));
  t.cancelInvoke(&Timed::b);
  EXPECT_FALSE(t.isInvoking(&Timed::b));
  engine.step(0.02f);
  EXPECT_EQ(gLog, std::vector<std::string>{"a@1"});
}

TEST_F(SchedulerTest, RepeatingCallsAndCallsMadeByCallsWaitAFrame) {
  // Frame 1 ends at 0.02 and runs tick and chain, both due at 0.01. Tick is then due at 0.03 and
  // 0.05, which fall in frame 2 (0.04) and frame 3 (0.06). It cancels itself there, so frames 4 to
  // 6 add nothing.
  t.invokeRepeating(&Timed::tick, 0.01f, 0.02f);
  t.invoke(&Timed::chain, 0.01f);
  for (int i = 0; i < 6; ++i) engine.step(0.02f);
  // "a" was asked for at 0.02 during frame 1, before the re-armed tick's 0.03.
  EXPECT_EQ(gLog, (std::vector<std::string>{"tick@1", "chain@1", "a@2", "tick@2", "tick@3"}));
}

TEST_F(SchedulerTest, RoutineWaitsInGameTimeNextFrameAndEndOfFrame) {
  t.markUpdates = true;
  t.startCoroutine(t.waits());
  EXPECT_EQ(gLog, std::vector<std::string>{"r0@0"});  // runs at once up to its first wait
  engine.step(0.03f);                                 // t = 0.03
  engine.step(0.03f);                                 // t = 0.06: due
  engine.step(0.03f);
  // Due routines resume before the updates; end-of-frame ones after them.
  std::vector<std::string> want = {"r0@0", "update@1", "r1@2", "update@2",
                                   "r2@3", "update@3", "r3@3"};
  EXPECT_EQ(gLog, want);
}

TEST_F(SchedulerTest, RoutinesEndWhenTheObjectIsDeactivatedOrDestroyed) {
  t.startCoroutine(t.forever());
  engine.step(0.02f);
  EXPECT_EQ(gLog.size(), 1u);
  // Deactivating ends the routine for good: making the object active again does not revive it, so
  // the test has to start a new one.
  t.gameObject().setActive(false);
  for (int i = 0; i < 5; ++i) engine.step(0.02f);
  EXPECT_EQ(gLog.size(), 1u);
  t.gameObject().setActive(true);
  t.startCoroutine(t.forever());
  t.invoke(&Timed::a, 1.0f);
  engine.world().destroy(t.gameObject());
  // 60 steps of 0.02 s make 1.2 s, well past the call due after 1.0 s, so a leftover entry would
  // have had its chance to run. t is gone by now and must not be touched.
  for (int i = 0; i < 60; ++i) engine.step(0.02f);
  EXPECT_EQ(gLog.size(), 1u);
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

TEST_F(SchedulerTest, SteadyRoutinesAndRepeatsDoNotGrowTheQueue) {
  t.startCoroutine(t.forever());
  t.invokeRepeating(&Timed::tick, 0.0f, 0.001f);
  t.ticks = -1000000;
  for (int i = 0; i < 100; ++i) engine.step(0.016f);
  // One entry for the routine's current wait and one for the repeat's next call, however often
  // either has fired.
  EXPECT_EQ(engine.scheduler().pendingCount(), 2u);
}

TEST_F(SchedulerTest, WaitsStayExactAfterLongRuns) {
  // Game time accumulates thousands of frames; a 1.6 s wait must still end on its own frame.
  struct Case {
    float frame;
    int framesBefore;
    int framesToWait;
  };
  // The waits are 1.6 s in whole frames: 1.6 / 0.1 = 16, 1.6 * 60 = 96 and 1.6 / 0.02 = 80.
  // Rounding error gathered in the frames before must not move the call to a neighbouring frame.
  for (Case c : {Case{0.1f, 5000, 16}, Case{1.0f / 60, 30000, 96}, Case{0.02f, 20000, 80}}) {
    SCOPED_TRACE(testing::Message() << c.frame << " s frames after " << c.framesBefore);
    Engine e;
    Timed& timed = e.world().create("t").addComponent<Timed>();
    for (int i = 0; i < c.framesBefore; ++i) e.step(c.frame);
    gLog.clear();
    timed.invoke(&Timed::a, 1.6f);
    for (int i = 0; i < c.framesToWait; ++i) e.step(c.frame);
    EXPECT_EQ(gLog,
              std::vector<std::string>{"a@" + std::to_string(c.framesBefore + c.framesToWait)});
  }
}

TEST_F(SchedulerTest, AnEntryMadeThisFrameHoldsBackNoneThatIsDue) {
  // A repeating call re-armed into the past of a long frame, and a routine waiting a frame at a
  // time, are filed for the next frame; calls made earlier and due now still run this frame.
  t.invokeRepeating(&Timed::tick, 0, 0.05f);
  t.ticks = -1000;
  t.invoke(&Timed::a, 0.1f);
  engine.step(0.2f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"tick@1", "a@1"}));

  struct EveryFrame : Behaviour {
    Routine loop() {
      while (true) co_await nextFrame();
    }
  };
  Engine e;
  GameObject& obj = e.world().create("r");
  // The component has to exist before getComponent looks for it. That holds because C++17 and
  // later evaluate the object expression before the arguments of the call.
  obj.addComponent<EveryFrame>().startCoroutine(obj.getComponent<EveryFrame>()->loop());
  Timed& timed = obj.addComponent<Timed>();
  gLog.clear();
  timed.invoke(&Timed::a, 1.6f);  // lands a hair after frame 80's time, within the tolerance
  for (int i = 0; i < 80; ++i) e.step(0.02f);
  EXPECT_EQ(gLog, std::vector<std::string>{"a@80"});
}

TEST_F(SchedulerTest, ARoutineThatEndsItsOwnObjectOrItselfIsNotResumed) {
  // A routine that counts its resumption and then calls end, which may stop it or destroy the
  // behaviour it runs in. The count goes up first, through a pointer to the test's own variable,
  // so it can be read even when the behaviour is gone.
  struct SelfEnding : Behaviour {
    std::function<void(SelfEnding&)> end;
    RoutineId id = 0;
    int* resumed = nullptr;  // outlives a destroyed routine's behaviour
    Routine run(bool atEndOfFrame) {
      while (true) {
        if (atEndOfFrame)
          co_await endOfFrame();
        else
          co_await waitForSeconds(0.01f);
        ++*resumed;
        end(*this);
      }
    }
  };
  struct Case {
    const char* what;
    std::function<void(SelfEnding&)> end;
  };
  const Case cases[] = {
      {"deactivates its object", [](SelfEnding& s) { s.gameObject().setActive(false); }},
      {"deactivates its parent",
       [](SelfEnding& s) { s.transform().parent()->gameObject().setActive(false); }},
      {"destroys its object",
       [](SelfEnding& s) { s.gameObject().world().destroy(s.gameObject()); }},
      {"stops its behaviour's routines", [](SelfEnding& s) { s.stopAllCoroutines(); }},
      {"stops itself", [](SelfEnding& s) { s.stopCoroutine(s.id); }},
  };
  for (const Case& c : cases) {
    for (bool atEndOfFrame : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (atEndOfFrame ? " at the end of a frame" : ""));
      Engine e;
      GameObject& parent = e.world().create("parent");
      GameObject& obj = e.world().create("obj", &parent.transform());
      auto& s = obj.addComponent<SelfEnding>();
      int resumed = 0;
      s.resumed = &resumed;
      s.end = c.end;
      // id is set after startCoroutine returns. That is early enough, because the routine runs
      // only to its first wait there and calls end in a later step.
      s.id = s.startCoroutine(s.run(atEndOfFrame));
      for (int i = 0; i < 5; ++i) e.step(0.02f);
      EXPECT_EQ(resumed, 1);
      EXPECT_EQ(e.scheduler().pendingCount(), 0u);
      // Switching the objects back on must not wake the ended routine. The object is looked up by
      // name because in one case it has been destroyed and obj no longer refers to anything.
      parent.setActive(true);
      if (GameObject* left = e.world().findAny("obj")) left->setActive(true);
      for (int i = 0; i < 5; ++i) e.step(0.02f);
      EXPECT_EQ(resumed, 1);
    }
  }
}
