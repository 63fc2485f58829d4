/*
 * Steps real engines frame by frame and checks when component callbacks run, when created and
 * destroyed objects appear and vanish, what lookups return, and how the clock, scene loads and
 * engine lifetimes behave. In the lifecycle tests, Recorder components append "id.event" strings
 * to one shared log, and a test compares that log, in order, with what it expects. The fixture
 * empties the log and supplies a new engine for each test. The time, scene and engine-lifetime
 * tests build their own engines, because they look at state reached through statics or at the
 * engines themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

using namespace vm;

namespace {

// Shared by every Recorder in the file. Tests also clear it midway, to look at the frames that
// follow on their own.
std::vector<std::string> gLog;

struct Recorder : Behaviour {
  std::string id;
  // Runs after the update entry is written, so whatever it causes is logged behind it: a spawn
  // gives "s.update", then "n.awake".
  std::function<void(Recorder&)> onUpdate;
  explicit Recorder(std::string i) : id(std::move(i)) {}
  void awake() override { gLog.push_back(id + ".awake"); }
  void start() override { gLog.push_back(id + ".start"); }
  void update() override {
    gLog.push_back(id + ".update");
    if (onUpdate) onUpdate(*this);
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  Engine engine;
  // Needs the engine above it to be constructed first.
  World& world = engine.world();
};

}  // namespace

TEST_F(Lifecycle, AwakeAllThenStartBeforeFirstUpdateInCreationOrder) {
  // Holds back awake until activate(). Without it the world is live and "a" would wake inside
  // addComponent, before "b" exists.
  world.beginBuild();
  world.create("a").addComponent<Recorder>("a");
  world.create("b").addComponent<Recorder>("b");
  EXPECT_TRUE(gLog.empty());  // nothing wakes while the scene is being built
  world.activate();
  // The first step runs both starts before either update; the second adds updates only.
  engine.step(0.02f);
  engine.step(0.02f);
  std::vector<std::string> want = {"a.awake",  "b.awake",  "a.start",  "b.start",
                                   "a.update", "b.update", "a.update", "b.update"};
  EXPECT_EQ(gLog, want);
}

TEST_F(Lifecycle, DisabledBehaviourWakesButStartsOnlyWhenEnabled) {
  auto& r = world.create("a").addComponent<Recorder>("a");  // live world: wakes at once
  // Too late to stop awake, which ran inside addComponent, but early enough to hold back start,
  // which waits for a frame.
  r.enabled = false;
  engine.step(0.02f);
  EXPECT_EQ(gLog, std::vector<std::string>{"a.awake"});
  r.enabled = true;
  // Once enabled, the behaviour starts and gets its first update in the same frame.
  engine.step(0.02f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.awake", "a.start", "a.update"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
  auto& parent = world.create("p");
  parent.setActive(false);
  auto& child = world.create("c", &parent.transform());
  // The child's own flag is on, but its parent is off, so adding the component does not wake it.
  child.addComponent<Recorder>("c");
  engine.step(0.02f);
  EXPECT_TRUE(gLog.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // Awake runs inside this call, before any frame is stepped; start still waits for the next step.
  parent.setActive(true);
  EXPECT_EQ(gLog, std::vector<std::string>{"c.awake"});
  engine.step(0.02f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.awake", "c.start", "c.update"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringAFrameJoinsTheNextOne) {
  auto& spawner = world.create("s").addComponent<Recorder>("s");
  spawner.onUpdate = [&](Recorder&) {
    // The hook runs again in the second frame, so the check keeps it to a single "n".
    if (!world.findAny("n")) world.create("n").addComponent<Recorder>("n");
  };
  engine.step(0.02f);
  // "n" wakes as it is created but neither starts nor updates in the frame that made it.
  EXPECT_EQ(gLog, (std::vector<std::string>{"s.awake", "s.start", "s.update", "n.awake"}));
  gLog.clear();
  engine.step(0.02f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"n.start", "s.update", "n.update"}));
}

TEST_F(Lifecycle, StartsWaitingBehindNewcomersStillRunInCreationOrder) {
  auto& older = world.create("a").addComponent<Recorder>("a");
  older.enabled = false;
  auto& spawner = world.create("s").addComponent<Recorder>("s");
  // With both disabled, the next frame leaves two starts waiting. Only s is then released, so a is
  // still waiting when n joins behind it.
  spawner.enabled = false;
  engine.step(0.02f);
  // s starts and, in its first update, makes n; a has waited all along.
  spawner.enabled = true;
  spawner.onUpdate = [&](Recorder&) {
    if (!world.findAny("n")) world.create("n").addComponent<Recorder>("n");
  };
  engine.step(0.02f);
  gLog.clear();
  older.enabled = true;
  engine.step(0.02f);
  // a and n are both due to start now, and a goes first because it was created first, although n
  // was made while a was disabled. The updates follow creation order as well.
  EXPECT_EQ(gLog,
            (std::vector<std::string>{"a.start", "n.start", "a.update", "s.update", "n.update"}));
}

TEST_F(Lifecycle, BehavioursWithoutAnUpdateDropOutAndTheOthersKeepTheirOrder) {
  // Has no update of its own and sits between a and b, so dropping it from the updates must
  // neither skip b nor change the order.
  struct Quiet : Behaviour {
    void start() override { gLog.push_back("q.start"); }
  };
  world.create("a").addComponent<Recorder>("a");
  world.create("q").addComponent<Quiet>();
  auto& b = world.create("b").addComponent<Recorder>("b");
  // Adds c during the very frame in which q turns out to have no update, so the set of updating
  // behaviours shrinks and grows together.
  b.onUpdate = [&](Recorder&) {
    if (!world.findAny("c")) world.create("c").addComponent<Recorder>("c");
  };
  // Frame one ends with c.awake, frame two starts c and updates a, b and c, and frame three only
  // updates them.
  for (int i = 0; i < 3; ++i) engine.step(0.02f);
  EXPECT_EQ(gLog,
            (std::vector<std::string>{"a.awake", "b.awake", "a.start", "q.start", "b.start",
                                      "a.update", "b.update", "c.awake", "c.start", "a.update",
                                      "b.update", "c.update", "a.update", "b.update", "c.update"}));
}

// getComponent remembers its answers: they must follow components joining and leaving.
TEST_F(Lifecycle, ComponentLookupsFollowAddsAndDestroys) {
  struct Other : Behaviour {};
  auto& obj = world.create("o");
  // Asked before any component exists, so a remembered "none" has to give way once a Recorder is
  // added.
  EXPECT_EQ(obj.getComponent<Recorder>(), nullptr);
  auto& other = obj.addComponent<Other>();
  auto& first = obj.addComponent<Recorder>("1");
  auto& second = obj.addComponent<Recorder>("2");
  EXPECT_EQ(obj.getComponent<Recorder>(), &first);
  // A lookup by base type also matches derived components and returns the first one added, here
  // other.
  EXPECT_EQ(obj.getComponent<Behaviour>(), &other);
  EXPECT_EQ(obj.getComponent<Other>(), &other);
  // The answers must change right after these calls, before the step below frees the components; a
  // remembered pointer to first would otherwise dangle.
  world.destroy(first);
  world.destroy(other);
  EXPECT_EQ(obj.getComponent<Recorder>(), &second);
  EXPECT_EQ(obj.getComponent<Behaviour>(), &second);
  EXPECT_EQ(obj.getComponent<Other>(), nullptr);
  engine.step(0.02f);  // the destroyed ones are freed
  EXPECT_EQ(obj.components().size(), 1u);
  EXPECT_EQ(obj.getComponent<Recorder>(), &second);
  EXPECT_EQ(obj.getComponent<Other>(), nullptr);
  world.destroy(second);
  // Leaves a remembered "none" for the base type too, which adding another Other must replace.
  EXPECT_EQ(obj.getComponent<Behaviour>(), nullptr);
  engine.step(0.02f);
  auto& again = obj.addComponent<Other>();
  EXPECT_EQ(obj.getComponent<Behaviour>(), &again);
  EXPECT_EQ(obj.getComponent<Other>(), &again);
  EXPECT_EQ(obj.getComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, DestroyIsDeferredButHidesFromLookupsAtOnce) {
  auto& a = world.create("a");
  auto& ra = a.addComponent<Recorder>("a");
  auto& b = world.create("b");
  b.addComponent<Recorder>("b");
  engine.step(0.02f);
  gLog.clear();
  // a updates before b, so b is destroyed while its own update in this frame is still to come.
  ra.onUpdate = [&](Recorder&) { world.destroy(b); };
  engine.step(0.02f);  // b was in this frame's snapshot but is already destroyed
  EXPECT_EQ(gLog, std::vector<std::string>{"a.update"});
  EXPECT_EQ(world.findAny("b"), nullptr);
  EXPECT_EQ(world.objects().size(), 1u);
}

TEST_F(Lifecycle, DestroyTakesTheChildrenAlong) {
  auto& p = world.create("p");
  world.create("c", &p.transform()).addComponent<Recorder>("c");
  world.destroy(p);
  engine.step(0.02f);
  // The child was never destroyed by name; it leaves the world with its parent.
  EXPECT_TRUE(world.objects().empty());
}

TEST_F(Lifecycle, LookupsSeeActiveObjectsOnlyInCreationOrder) {
  auto& a = world.create("x");
  a.setTag("Station");
  auto& b = world.create("x");
  b.setTag("Station");
  auto& hidden = world.create("hidden");
  hidden.setTag("Station");
  hidden.setActive(false);
  EXPECT_EQ(world.find("x"), &a);
  // find() skips inactive objects, so the same name now leads to the second "x".
  a.setActive(false);
  EXPECT_EQ(world.find("x"), &b);
  EXPECT_EQ(world.find("hidden"), nullptr);
  EXPECT_EQ(world.findAny("hidden"), &hidden);
  std::vector<GameObject*> tagged;
  world.findGameObjectsWithTag("Station", tagged);
  EXPECT_EQ(tagged, std::vector<GameObject*>{&b});
  auto& child = world.create("leaf", &b.transform());
  // The path starts at b, because a has the same name but is inactive and has no leaf.
  EXPECT_EQ(world.findPath("x/leaf"), &child);
}

TEST_F(Lifecycle, ComponentsInChildrenSkipInactiveUnlessAsked) {
  auto& root = world.create("root");
  auto& on = world.create("on", &root.transform());
  auto& off = world.create("off", &root.transform());
  off.setActive(false);
  auto& r1 = on.addComponent<Recorder>("1");
  auto& r2 = off.addComponent<Recorder>("2");
  std::vector<Recorder*> found;
  root.getComponentsInChildren(found);
  EXPECT_EQ(found, std::vector<Recorder*>{&r1});
  found.clear();
  // With true the inactive child's component is included, in the order of the children.
  root.getComponentsInChildren(found, true);
  EXPECT_EQ(found, (std::vector<Recorder*>{&r1, &r2}));
}

TEST(Time, FrameTimeIsClampedThenScaled) {
  Engine e;
  // Asks for a whole second, so the step is cut to the frame limit. The scale is still 1 and does
  // not change the result.
  e.step(1.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaxFrameTime);
  Time::setTimeScale(0.2f);
  // 0.1 s is within the limit, so it stays 0.1 unscaled and becomes 0.1 * 0.2 = 0.02 scaled.
  e.step(0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  Time::setTimeScale(0);
  float before = Time::time();
  // At scale 0 the game clock stands still, but the frame is counted: this is the third step.
  e.step(0.1f);
  EXPECT_FLOAT_EQ(Time::time(), before);
  EXPECT_EQ(Time::frameCount(), 3);
}

TEST(SceneManagerTest, LoadIsDeferredAndKeepsPersistentObjects) {
  // The registry is static and shared between engines, so each test here registers its own
  // indices. 92 is left unregistered for the check at the end.
  SceneManager::registerScene(90, "test-a", [](World& w) { w.create("fromA"); });
  SceneManager::registerScene(91, "test-b", [](World& w) { w.create("fromB"); });
  Engine e;
  // Builds the scene inside the call, unlike loadScene below, so keeper is created in a scene that
  // is already running.
  e.scenes().loadNow("test-a");
  e.world().create("keeper").dontDestroyOnLoad();
  e.scenes().loadScene(91);
  EXPECT_NE(e.world().find("fromA"), nullptr);  // not before the end of the frame
  // The swap happens in this step: fromA goes, fromB is built, and keeper stays because it was
  // marked.
  e.step(0.02f);
  EXPECT_EQ(e.world().find("fromA"), nullptr);
  EXPECT_NE(e.world().find("fromB"), nullptr);
  EXPECT_NE(e.world().find("keeper"), nullptr);
  EXPECT_EQ(e.scenes().activeSceneIndex(), 91);
  EXPECT_EQ(SceneManager::indexOf("test-a"), 90);
  EXPECT_THROW(e.scenes().loadScene(92), std::invalid_argument);
}

TEST(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  SceneManager::registerScene(93, "test-c", [](World& w) { w.create("fromC"); });
  Engine e;
  auto op = e.scenes().loadSceneAsync(93);
  // Without this the load would finish by itself. With it, progress stops at 0.9 however many
  // frames pass.
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) e.step(0.02f);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(e.world().find("fromC"), nullptr);
  op->allowSceneActivation = true;
  // One step after permission is enough to build the scene and mark the load done.
  e.step(0.02f);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(e.world().find("fromC"), nullptr);
}

// A scene asked for while an async load is under way replaces the scene that began it, and the
// async load goes with that scene: it is not built over the new one a frame later.
TEST(SceneManagerTest, ASceneLoadedMeanwhileDropsTheAsyncLoadOfTheSceneItReplaces) {
  SceneManager::registerScene(94, "test-d", [](World& w) { w.create("fromD"); });
  SceneManager::registerScene(95, "test-e", [](World& w) { w.create("fromE"); });
  Engine e;
  auto op = e.scenes().loadSceneAsync(94);
  op->allowSceneActivation = false;
  // Stops as soon as the load reaches 0.9, so permission is the last thing it lacks when the other
  // scene is requested.
  for (int i = 0; i < 10 && op->progress < 0.9f; ++i) e.step(0.02f);
  op->allowSceneActivation = true;  // let in the frame the other scene is asked for
  e.scenes().loadScene(95);
  for (int i = 0; i < 5; ++i) e.step(0.02f);
  EXPECT_EQ(e.scenes().activeSceneIndex(), 95);
  EXPECT_EQ(e.world().find("fromD"), nullptr);
  // A dropped load never reports done, so code waiting on isDone alone would wait for good.
  EXPECT_FALSE(op->isDone);
  // A later async load still goes through.
  auto next = e.scenes().loadSceneAsync(94);
  for (int i = 0; i < 10 && !next->isDone; ++i) e.step(0.02f);
  EXPECT_TRUE(next->isDone);
  EXPECT_EQ(e.scenes().activeSceneIndex(), 94);
}

// Objects leaving with their engine reach that engine, kept ones too, whichever engines were
// made after it; and an engine gone is never current again.
TEST(EngineLifetimeTest, ObjectsLeaveWithTheirOwnEngineCurrentAndNoneIsLeftDangling) {
  // Records which engine is current at the moment its object is taken down.
  struct Witness : Component {
    std::vector<const Engine*>* seen;
    explicit Witness(std::vector<const Engine*>* s) : seen(s) {}
    void onDetach() override { seen->push_back(Engine::currentOrNull()); }
  };
  // Declared before the engines so that it outlives them: onDetach writes to it while an engine is
  // being destroyed.
  std::vector<const Engine*> seen;
  auto first = std::make_unique<Engine>();
  auto second = std::make_unique<Engine>();
  // Kept because first.get() is null after the reset. It is only compared, never dereferenced.
  const Engine* firstAt = first.get();
  first->world().create("plain").addComponent<Witness>(&seen);
  GameObject& kept = first->world().create("kept");
  kept.dontDestroyOnLoad();
  kept.addComponent<Witness>(&seen);
  ASSERT_EQ(second.get(), Engine::currentOrNull());

  // second is current here, so first has to become current while its objects detach and then hand
  // back to second. The two entries come from plain and kept.
  first.reset();  // in the order they were made
  EXPECT_EQ((std::vector<const Engine*>{firstAt, firstAt}), seen);
  EXPECT_EQ(second.get(), Engine::currentOrNull());
  second.reset();
  EXPECT_EQ(nullptr, Engine::currentOrNull());

  auto outer = std::make_unique<Engine>();
  auto inner = std::make_unique<Engine>();
  // Destroying the newest engine makes the older one current again; when that goes too, none is
  // left.
  inner.reset();  // the newest first
  EXPECT_EQ(outer.get(), Engine::currentOrNull());
  outer.reset();
  EXPECT_EQ(nullptr, Engine::currentOrNull());
}
