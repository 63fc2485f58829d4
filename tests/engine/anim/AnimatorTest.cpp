#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"
#include "support/VecExpect.h"

using namespace vm;

namespace {

struct Heard {
  std::string name;
  float time;  // game time of the frame
};

class Recorder : public Behaviour {
 public:
  std::vector<Heard> heard;
  std::function<void(std::string_view)> onEvent;
  void onAnimationEvent(std::string_view name) override {
    heard.push_back({std::string(name), Time::time()});
    if (onEvent) onEvent(name);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& h : heard) n.push_back(h.name);
    return n;
  }
};

using Names = std::vector<std::string>;

// Idle (looping, no keys) -Walk-> Walk (moves 10 m along Z in 1 s) -exit-> Turn (turns to
// 90 degrees in 0.5 s) -exit-> Idle; "Reset" goes to Idle from any state.
std::shared_ptr<const AnimatorController> walkerController() {
  auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
  idle->event(0.5f, "IdleBeat");
  auto walk = std::make_shared<AnimationClip>("walk", 1.0f);
  walk->positionKey(0, {0, 0, 0}).positionKey(1, {0, 0, 10});
  walk->event(1.0f, "WalkDone").event(0.5f, "Step");
  auto turn = std::make_shared<AnimationClip>("turn", 0.5f);
  turn->rotationKey(0, {0, 0, 0}).rotationKey(0.5f, {0, 90, 0}).event(0.5f, "TurnDone");
  auto c = std::make_shared<AnimatorController>();
  c->addState("Idle", idle);
  c->addState("Walk", walk);
  c->addState("Turn", turn);
  c->addTransition("Idle", "Walk", {.trigger = "Walk"});
  c->addTransition("Walk", "Turn", {.exitTime = 1.0f});
  c->addTransition("Turn", "Idle", {.exitTime = 1.0f});
  c->addAnyStateTransition("Idle", {.trigger = "Reset"});
  return c;
}

class AnimatorTest : public ::testing::Test {
 public:
  void SetUp() override {
    obj.transform().setLocalPosition({5, 0, 0});
    obj.transform().setLocalEulerAngles({0, 30, 0});
    anim = &obj.addComponent<Animator>(walkerController());
    rec = &obj.addComponent<Recorder>();
    e.world().activate();
  }
  void run(float seconds, float frame) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / frame)); i < n; ++i) e.step(frame);
  }
  float yaw() const { return obj.transform().localEulerAngles().y; }

  Engine e;
  GameObject& obj = e.world().create("Child");
  Animator* anim = nullptr;
  Recorder* rec = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, TriggerTakesItsTransitionAndTheClipMovesTheObject) {
  run(0.5f, 0.1f);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  // A clip without keys leaves the object where it was put.
  expectVec(obj.transform().localPosition(), {5, 0, 0});
  EXPECT_NEAR(yaw(), 30, 1e-3f);
  EXPECT_EQ(rec->names(), Names{"IdleBeat"});

  EXPECT_FALSE(anim->setTrigger("NoSuchTrigger"));
  EXPECT_TRUE(anim->setTrigger("Walk"));
  EXPECT_TRUE(anim->isTriggerSet("Walk"));
  e.step(0.25f);
  EXPECT_EQ(anim->currentStateName(), "Walk");
  EXPECT_FALSE(anim->isTriggerSet("Walk"));
  EXPECT_NEAR(anim->normalizedTime(), 0.25f, 1e-5f);
  expectVec(obj.transform().localPosition(), {0, 0, 2.5f});
  EXPECT_NEAR(yaw(), 30, 1e-3f);  // the walk has no rotation keys
  e.step(0.25f);
  expectVec(obj.transform().localPosition(), {0, 0, 5});
  EXPECT_EQ(rec->names(), (Names{"IdleBeat", "Step"}));
}

TEST_F(AnimatorTest, ExitTimesChainStatesInsideOneLongFrame) {
  anim->setTrigger("Walk");
  run(0.9f, 0.3f);
  expectVec(obj.transform().localPosition(), {0, 0, 9});
  // This frame ends the walk at 1 s and spends its last 0.2 s in the turn.
  e.step(0.3f);
  EXPECT_EQ(anim->currentStateName(), "Turn");
  EXPECT_NEAR(anim->normalizedTime(), 0.4f, 1e-4f);
  EXPECT_NEAR(yaw(), 36, 1e-2f);
  expectVec(obj.transform().localPosition(), {0, 0, 10});  // the turn moves no position
  e.step(0.333f);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_NEAR(anim->normalizedTime(), 0.033f, 1e-4f);
  EXPECT_NEAR(yaw(), 90, 1e-2f);
  run(1.0f, 0.1f);
  EXPECT_NEAR(yaw(), 90, 1e-2f);
  // Every event once, each in the frame that reached it.
  ASSERT_EQ(rec->names(), (Names{"Step", "WalkDone", "TurnDone", "IdleBeat"}));
  EXPECT_NEAR(rec->heard[0].time, 0.6f, 1e-4f);
  EXPECT_NEAR(rec->heard[1].time, 1.2f, 1e-4f);
  EXPECT_NEAR(rec->heard[2].time, 1.533f, 1e-4f);
}

TEST_F(AnimatorTest, AnyStateTransitionsAndTriggersThatWait) {
  anim->setTrigger("Walk");
  e.step(0.2f);
  ASSERT_EQ(anim->currentStateName(), "Walk");
  // No transition out of Walk takes "Walk": it waits until one does.
  anim->setTrigger("Walk");
  e.step(0.1f);
  EXPECT_TRUE(anim->isTriggerSet("Walk"));
  EXPECT_NEAR(anim->normalizedTime(), 0.3f, 1e-5f);
  // "Reset" leaves Walk for Idle, where the waiting "Walk" is taken at once.
  anim->setTrigger("Reset");
  e.step(0.1f);
  EXPECT_EQ(anim->currentStateName(), "Walk");
  EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-5f);
  EXPECT_FALSE(anim->isTriggerSet("Walk"));
  EXPECT_FALSE(anim->isTriggerSet("Reset"));
  // resetTrigger withdraws a waiting trigger.
  anim->setTrigger("Reset");
  anim->resetTrigger("Reset");
  e.step(0.1f);
  EXPECT_EQ(anim->currentStateName(), "Walk");
}

TEST(AnimatorEvents, LoopingEventsFireOncePerCycleInTimeOrder) {
  struct Case {
    float frame;
    float timeScale;
  };
  // Short frames, long frames, and game frames spanning more than a whole cycle.
  for (Case c :
       {Case{1 / 60.0f, 1}, Case{0.1f, 1}, Case{0.333f, 1}, Case{0.333f, 3}, Case{0.25f, 6}}) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << " scale " << c.timeScale);
    Engine e;
    auto loop = std::make_shared<AnimationClip>("loop", 1.0f, true);
    loop->event(0.6f, "C").event(0.0f, "A").event(0.5f, "B");
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->addState("Loop", loop);
    GameObject& o = e.world().create("o");
    o.addComponent<Animator>(ctrl);
    auto& rec = o.addComponent<Recorder>();
    e.world().activate();
    Time::setTimeScale(c.timeScale);
    while (Time::time() < 2.3f) e.step(c.frame);

    std::vector<std::pair<std::string, float>> due;
    for (int cycle = 0; cycle < 4; ++cycle)
      for (auto [name, at] : {std::pair{"A", 0.0f}, {"B", 0.5f}, {"C", 0.6f}})
        if (cycle + at <= Time::time() + 1e-4f) due.emplace_back(name, cycle + at);
    ASSERT_GE(due.size(), 7u);
    ASSERT_EQ(rec.heard.size(), due.size());
    const float dt = c.frame * c.timeScale;
    for (size_t i = 0; i < due.size(); ++i) {
      EXPECT_EQ(rec.heard[i].name, due[i].first) << i;
      // Heard in the frame whose step crossed its time.
      EXPECT_GE(rec.heard[i].time + 1e-4f, due[i].second) << i;
      EXPECT_LT(rec.heard[i].time, due[i].second + dt + 1e-4f) << i;
    }
  }
}

TEST_F(AnimatorTest, RebindReturnsToTheAttachPoseAndDefaultState) {
  anim->setTrigger("Walk");
  run(0.5f, 0.1f);
  anim->setTrigger("Walk");  // waiting: Walk has no transition on it
  obj.transform().setLocalScale({2, 2, 2});
  anim->rebind();
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_EQ(anim->normalizedTime(), 0);
  EXPECT_FALSE(anim->isTriggerSet("Walk"));
  expectVec(obj.transform().localPosition(), {5, 0, 0});
  EXPECT_NEAR(yaw(), 30, 1e-3f);
  e.step(0.1f);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  expectVec(obj.transform().localPosition(), {5, 0, 0});

  EXPECT_FALSE(anim->play("NoSuchState"));
  EXPECT_TRUE(anim->play("Turn"));
  e.step(0.25f);
  EXPECT_NEAR(yaw(), 45, 1e-2f);
  expectVec(obj.transform().localPosition(), {5, 0, 0});
}

TEST_F(AnimatorTest, FrozenAnimatorsNeitherMoveNorFire) {
  struct Case {
    const char* name;
    std::function<void(AnimatorTest&)> freeze, thaw;
  };
  const Case cases[] = {
      {"disabled", [](AnimatorTest& t) { t.anim->enabled = false; },
       [](AnimatorTest& t) { t.anim->enabled = true; }},
      {"time scale 0", [](AnimatorTest&) { Time::setTimeScale(0); },
       [](AnimatorTest&) { Time::setTimeScale(1); }},
      {"inactive object", [](AnimatorTest& t) { t.obj.setActive(false); },
       [](AnimatorTest& t) { t.obj.setActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    anim->rebind();
    rec->heard.clear();
    anim->setTrigger("Walk");
    run(0.4f, 0.1f);
    c.freeze(*this);
    anim->setTrigger("Reset");
    run(1.0f, 0.25f);
    EXPECT_EQ(anim->currentStateName(), "Walk");
    EXPECT_NEAR(anim->normalizedTime(), 0.4f, 1e-4f);
    expectVec(obj.transform().localPosition(), {0, 0, 4});
    EXPECT_TRUE(rec->heard.empty());
    EXPECT_TRUE(anim->isTriggerSet("Reset"));
    anim->resetTrigger("Reset");
    c.thaw(*this);
    run(0.2f, 0.1f);
    expectVec(obj.transform().localPosition(), {0, 0, 6});
    EXPECT_EQ(rec->names(), Names{"Step"});
  }
}

TEST_F(AnimatorTest, EventsReachEveryBehaviourOfTheObjectOnly) {
  auto& disabled = obj.addComponent<Recorder>();
  disabled.enabled = false;
  GameObject& other = e.world().create("Other");
  auto& elsewhere = other.addComponent<Recorder>();
  anim->setTrigger("Walk");
  run(0.6f, 0.1f);
  EXPECT_EQ(rec->names(), Names{"Step"});
  EXPECT_EQ(disabled.names(), Names{"Step"});
  EXPECT_TRUE(elsewhere.heard.empty());

  // A frame is whole: a handler that disables the animator still hears the rest of the
  // frame's events, and nothing after.
  anim->rebind();
  rec->heard.clear();
  rec->onEvent = [&](std::string_view name) {
    if (name == "Step") anim->enabled = false;
  };
  anim->setTrigger("Walk");
  run(0.4f, 0.1f);
  Time::setTimeScale(2);
  e.step(0.333f);  // crosses Step (0.5 s) and WalkDone (1 s), into the turn
  EXPECT_EQ(rec->names(), (Names{"Step", "WalkDone"}));
  EXPECT_EQ(anim->currentStateName(), "Turn");
  const float turned = anim->normalizedTime();
  run(1.0f, 0.1f);
  EXPECT_EQ(rec->names(), (Names{"Step", "WalkDone"}));
  EXPECT_EQ(anim->normalizedTime(), turned);
}

TEST(AnimatorController, RefusesBrokenGraphsAndHonoursTheDefaultState) {
  AnimatorController c;
  c.addState("A", nullptr);
  c.addState("B", nullptr);
  EXPECT_THROW(c.addState("A", nullptr), std::invalid_argument);
  EXPECT_THROW(c.addTransition("A", "Nowhere", {.trigger = "go"}), std::invalid_argument);
  EXPECT_THROW(c.addTransition("A", "B", {}), std::invalid_argument);
  EXPECT_THROW(c.setDefaultState("Nowhere"), std::invalid_argument);
  c.addTransition("B", "A", {.exitTime = 2.0f});
  c.setDefaultState("B");

  // A state without a clip counts as one second long and moves nothing.
  Engine e;
  GameObject& o = e.world().create("o");
  o.transform().setLocalPosition({1, 2, 3});
  auto& a = o.addComponent<Animator>(std::make_shared<const AnimatorController>(c));
  EXPECT_EQ(a.currentStateName(), "B");
  for (int i = 0; i < 19; ++i) e.step(0.1f);
  EXPECT_EQ(a.currentStateName(), "B");
  EXPECT_NEAR(a.normalizedTime(), 1.9f, 1e-4f);
  e.step(0.1f);
  EXPECT_EQ(a.currentStateName(), "A");
  expectVec(o.transform().localPosition(), {1, 2, 3});
  EXPECT_EQ(e.animation().animatorCount(), 1u);
  e.world().destroy(o);
  e.step(0.1f);
  EXPECT_EQ(e.animation().animatorCount(), 0u);
}

// An animator on `o` whose one state plays `clip`.
void playOnly(GameObject& o, std::shared_ptr<const AnimationClip> clip) {
  auto c = std::make_shared<AnimatorController>();
  std::string name = clip->name;
  c->addState(std::move(name), std::move(clip));
  o.addComponent<Animator>(c);
}

TEST(AnimatorChildren, ClipsPoseObjectsBelowByPathAndFollowDestroyedOnes) {
  Engine e;
  GameObject& body = e.world().create("Body");
  body.transform().setLocalPosition({3, 0, 0});
  GameObject& leg = e.world().create("Leg", &body.transform());
  GameObject& arm = e.world().create("Arm", &body.transform());
  GameObject& hand = e.world().create("Hand", &arm.transform());
  auto swing = std::make_shared<AnimationClip>("swing", 1.0f, true);
  swing->childRotationKey("Leg", 0, {-20, 0, 0}).childRotationKey("Leg", 0.5f, {20, 0, 0});
  swing->childPositionKey("Arm/Hand", 0, {0, 0, 0}).childPositionKey("Arm/Hand", 1, {0, 1, 0});
  swing->childRotationKey("Tail", 0, {0, 90, 0});  // no such child: left out
  playOnly(body, swing);
  e.world().activate();

  e.step(0.25f);
  EXPECT_NEAR(leg.transform().localEulerAngles().x, 0, 1e-3f);
  expectVec(hand.transform().localPosition(), {0, 0.25f, 0});
  e.step(0.25f);
  EXPECT_NEAR(leg.transform().localEulerAngles().x, 20, 1e-3f);
  // The clip keys nothing of the body itself, nor of the arm on the hand's path.
  expectVec(body.transform().localPosition(), {3, 0, 0});
  expectVec(arm.transform().localPosition(), {0, 0, 0});

  // A freed child is not touched; one made in its place is posed from then on.
  e.world().destroy(leg);
  e.step(0.25f);
  GameObject& newLeg = e.world().create("Leg", &body.transform());
  e.step(0.25f);                                                     // back at the loop's start
  EXPECT_NEAR(newLeg.transform().localEulerAngles().x, 340, 1e-3f);  // -20, read back
}

// Keys added to a clip in play, on a channel it had or on a new one, are posed from the next frame.
TEST(AnimatorChildren, AClipKeyedFurtherWhileItPlaysPosesTheNewKeys) {
  Engine e;
  GameObject& body = e.world().create("Body");
  GameObject& leg = e.world().create("Leg", &body.transform());
  GameObject& arm = e.world().create("Arm", &body.transform());
  auto clip = std::make_shared<AnimationClip>("grow", 1.0f, true);
  clip->childRotationKey("Leg", 0, {10, 0, 0});
  playOnly(body, clip);
  e.world().activate();
  e.step(0.25f);
  EXPECT_NEAR(leg.transform().localEulerAngles().x, 10, 1e-3f);

  for (int i = 0; i < 8; ++i)  // enough keys to move the channels' storage
    clip->childPositionKey("Arm", 0.1f * static_cast<float>(i),
                           {0, 0.1f * static_cast<float>(i), 0});
  clip->childRotationKey("Leg", 1, {30, 0, 0});
  e.step(0.25f);
  EXPECT_NEAR(leg.transform().localEulerAngles().x, 20, 1e-3f);
  expectVec(arm.transform().localPosition(), {0, 0.5f, 0});
}

TEST(AnimationClipRotation, TurnsTheShorterWayAtASteadyRateBetweenKeys) {
  struct Case {
    const char* what;
    Vec3 from, to;  // Euler degrees
  };
  const Case cases[] = {
      {"one axis", {0, 0, 0}, {0, 90, 0}},
      {"three axes", {10, 20, 30}, {-40, 80, 5}},
      {"through 180", {0, 170, 0}, {0, 190, 0}},
      {"back the short way", {0, 0, 0}, {0, 270, 0}},  // a quarter turn to the left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationClip clip("turn", 1.0f);
    clip.rotationKey(1, c.to).rotationKey(0, c.from);  // added out of order
    const Quat a = math::euler(c.from), b = math::euler(c.to);
    for (float t : {-1.0f, 0.0f, 0.25f, 0.5f, 0.9f, 1.0f, 2.0f}) {
      const Quat want = glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, std::clamp(t, 0.0f, 1.0f));
      EXPECT_NEAR(std::fabs(glm::dot(clip.sampleRotation(t), want)), 1, 1e-5f) << "at " << t;
    }
  }
}

TEST(AnimatorChildren, AChannelAtRestIsPutBackAfterCodeMovesItsObject) {
  Engine e;
  GameObject& body = e.world().create("Body");
  GameObject& head = e.world().create("Head", &body.transform());
  auto stand = std::make_shared<AnimationClip>("stand", 1.0f, true);
  stand->childRotationKey("Head", 0, {15, 0, 0}).childPositionKey("Head", 0, {0, 2, 0});
  playOnly(body, stand);
  e.world().activate();
  e.step(0.1f);
  EXPECT_NEAR(head.transform().localEulerAngles().x, 15, 1e-3f);
  head.transform().setLocalEulerAngles({0, 40, 0});
  head.transform().setLocalPosition({1, 1, 1});
  e.step(0.1f);
  EXPECT_NEAR(head.transform().localEulerAngles().x, 15, 1e-3f);
  EXPECT_NEAR(head.transform().localEulerAngles().y, 0, 1e-3f);
  expectVec(head.transform().localPosition(), {0, 2, 0});
}

// A looping clip is posed at its time within the cycle, exactly as std::fmod gives it, however
// many cycles have gone by and whatever the frame times.
TEST(AnimatorLoops, PoseAtTheCycleTimeBitForBitOverManyCycles) {
  Engine e;
  GameObject& body = e.world().create("Body");
  GameObject& head = e.world().create("Head", &body.transform());
  auto look = std::make_shared<AnimationClip>("look", 0.7f, true);
  look->rotationKey(0, {0, 0, 0}).rotationKey(0.3f, {0, 40, 0}).rotationKey(0.7f, {0, 0, 0});
  look->childRotationKey("Head", 0, {0, 0, 0}).childRotationKey("Head", 0.35f, {20, 0, 0});
  playOnly(body, look);
  e.world().activate();
  double played = 0;  // as the animator adds up its time
  const float frames[] = {1.0f / 60, 1.0f / 30, 0.05f, 0.0071f};
  for (int i = 0; i < 20000; ++i) {
    const float dt = frames[i % 4];
    e.step(dt);
    played += static_cast<double>(dt);
    const auto at = static_cast<float>(std::fmod(played, static_cast<double>(look->length)));
    const Quat root = glm::normalize(AnimationClip::sample(look->rotationKeys(), at));
    const Quat child = glm::normalize(AnimationClip::sample(look->childChannels()[0].rotation, at));
    ASSERT_EQ(body.transform().localRotation(), root) << "frame " << i;
    ASSERT_EQ(head.transform().localRotation(), child) << "frame " << i;
  }
}
