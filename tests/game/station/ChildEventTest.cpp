// The child-and-toy event on a small platform: the child walks to the train with the
// boarders, spots the toy, turns, runs to it, picks it up and runs back to its companion;
// the doors closing while it is away fail the stop. And the draw of the event at station
// resets: at most two per scene, dressed blue, then orange.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BoardingFixture.h"
#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/BabyCol.h"
#include "game/station/BabyDress.h"
#include "game/station/BabyFunny.h"
#include "game/station/ChildAnimations.h"
#include "game/station/PassengerAnimation.h"
#include "game/station/TeddyPickup.h"

namespace {

using game::AnimationEventTrigger;
using game::BabyFunny;
using game::MainGamePlay;
using game::passengerMovement;
using game::ScoreManager;
using game::TeddyPickup;
using game::TriggerCol;
using vm::GameObject;
using vm::Vec3;

constexpr float kFrame = 1.0f / 30;

// Shortened clips, so the event plays out in a few seconds.
const game::ChildClips kTimes{.turn = 0.5f,
                              .pickUp = 1.0f,
                              .toyInHand = 0.3f,
                              .standUp = 0.5f,
                              .runWithToy = 0.7f,
                              .returnStart = 0.9f};

// The child starts at the origin and walks toward the train along +z beside the boarding
// group (x = 1.5) whose companion figure "Female3In" it belongs to. The toy lies to the left
// of its path, past the event's trigger at z = 3. The group stands once it meets the yellow
// line at z = 5, which is where the child runs back to.
class ChildEvent {
 public:
  ChildEvent() {
    vmtest::resetGameStatics();
    vm::World& w = engine.world();
    w.beginBuild();
    carrier = &put("BabyP", {0, 0, 0});
    child = &w.create("Baby", &carrier->transform());
    child->setTag("isFunny");
    auto& body = child->addComponent<vm::BoxCollider>();
    body.size = {0.4f, 1, 0.4f};
    body.center = {0, 0.5f, 0};
    child->addComponent<vm::Rigidbody>();
    childAnim = &child->addComponent<vm::Animator>(game::childAnimatorController(kTimes));
    events = &child->addComponent<AnimationEventTrigger>();
    GameObject& hand = w.create("LeftHand", &child->transform());
    hand.setTag("lefthand");
    hand.transform().setLocalPosition({0.1f, 0.5f, 0.25f});  // held out in front
    hand.addComponent<vm::SphereCollider>().radius = 0.1f;
    hand.addComponent<vm::Rigidbody>();
    toy = &w.create("TeddyInHand", &hand.transform());
    toyAnim = &toy->addComponent<vm::Animator>(game::teddyAnimatorController());

    funny = &put("FunnyTrigger", {0, 0, 3});
    funny->addComponent<vm::BoxCollider>().size = {4, 2, 0.5f};
    event = &funny->addComponent<BabyFunny>();
    event->speed = 6;
    event->Teddy = toy;
    ground = &put("TeddyOnGround", {-2.2f, 0, 3});
    ground->addComponent<vm::BoxCollider>().size = {1, 2, 1};
    ground->addComponent<TeddyPickup>();
    put("PickTeddyPos", {-2, 0, 3});
    put("lookAt", {-5, 0, 3});
    put("BabyReturnPos", {1.1f, 0, 4.6f});
    put("lookAtReturn", {5, 0, 4.6f});
    events->Teddy = toy;
    events->TeddyOnGround = ground;

    group = &put("InP", {1.5f, 0, 0});
    group->addComponent<vm::BoxCollider>().size = {0.6f, 2, 0.6f};
    group->addComponent<vm::Rigidbody>();
    group->addComponent<game::TriggerCol>();
    companion = &w.create("Female3In", &group->transform());
    companion->addComponent<vm::BoxCollider>().size = {1, 2, 1};
    companion->addComponent<game::BabyCol>().BabyAnim = childAnim;
    put("InPTarget", {1.5f, 0, 10});
    put("PassengerxBaby", {0, 0, 10});
    put("YellowLine", {0, 0, 5}).setTag("isYellow");
    engine.world().find("YellowLine")->addComponent<vm::BoxCollider>().size = {6, 2, 0.2f};

    GameObject& people = w.create("Passengers");
    flow = &people.addComponent<passengerMovement>();
    flow->Pas = group;
    flow->newPasPos = engine.world().find("InPTarget");
    flow->Baby = carrier;
    crowd = &people.addComponent<game::PassengerAnimation>();
    crowd->Teddy = toy;
    w.activate();
    step();
  }
  ~ChildEvent() { vmtest::resetGameStatics(); }

  // What the station reset does when its draw starts the event.
  void arm() {
    childAnim->enabled = true;
    ++BabyFunny::babyCount;
    BabyFunny::isfunnyStart = true;
    ground->setActive(true);
    funny->getComponent<vm::BoxCollider>()->enabled = true;
    TeddyPickup::isPick = false;
    toy->setActive(false);
    BabyFunny::babyLerp = true;
    companion->getComponent<vm::BoxCollider>()->enabled = true;
    childAnim->rebind();  // fresh graphs, no triggers left from the last station
    toyAnim->rebind();
  }
  void doorsOpen() {
    game::DoorOpen::isDoorOpen = true;
    MainGamePlay::isAnimOutside = true;
  }
  void step() {
    engine.step(kFrame);
    const std::string& s = childAnim->currentStateName();
    if (states.empty() || states.back() != s) states.push_back(s);
  }
  // Steps until `done` holds; false after `seconds` without it.
  template <class Done>
  bool until(Done done, float seconds = 20) {
    const float end = vm::Time::time() + seconds;
    while (!done())
      if (vm::Time::time() > end)
        return false;
      else
        step();
    return true;
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) step();
  }
  Vec3 flatForward() const {
    Vec3 f = child->transform().forward();
    f.y = 0;
    return glm::normalize(f);
  }

  vm::Engine engine;
  GameObject* carrier = nullptr;
  GameObject* child = nullptr;
  GameObject* toy = nullptr;
  GameObject* funny = nullptr;
  GameObject* ground = nullptr;
  GameObject* group = nullptr;
  GameObject* companion = nullptr;
  vm::Animator* childAnim = nullptr;
  vm::Animator* toyAnim = nullptr;
  AnimationEventTrigger* events = nullptr;
  BabyFunny* event = nullptr;
  passengerMovement* flow = nullptr;
  game::PassengerAnimation* crowd = nullptr;
  std::vector<std::string> states;  // the child's animation states, as they changed

 private:
  GameObject& put(const char* name, Vec3 p) {
    GameObject& o = engine.world().create(name);
    o.transform().setPosition(p);
    return o;
  }
};

TEST(ChildEvent, TheSceneStartsWithTheChildHoldingItsToyAndNoEvent) {
  BabyFunny::isfunny = BabyFunny::isTurn = BabyFunny::isBabyOut = true;  // from the last scene
  BabyFunny::babyCount = 2;
  BabyFunny::isfunnyStart = true;
  ChildEvent e;
  EXPECT_FALSE(BabyFunny::isfunny);
  EXPECT_FALSE(BabyFunny::isTurn);
  EXPECT_FALSE(BabyFunny::isBabyOut);
  EXPECT_EQ(0, BabyFunny::babyCount);
  EXPECT_EQ(10, BabyFunny::indexPtr);
  EXPECT_FALSE(BabyFunny::isfunnyStart);
  EXPECT_TRUE(BabyFunny::babyLerp);
  EXPECT_FALSE(e.funny->getComponent<vm::BoxCollider>()->enabled);
  EXPECT_FALSE(e.ground->activeSelf());
  EXPECT_TRUE(e.toy->activeSelf());
  EXPECT_TRUE(e.childAnim->enabled);

  // With no event the child walks all the way with the boarders, toy in hand.
  e.doorsOpen();
  e.run(3);
  EXPECT_GT(e.carrier->transform().position().z, 3.0f);
  EXPECT_FALSE(BabyFunny::isBabyOut);
  EXPECT_EQ("WalkWithTeddy", e.childAnim->currentStateName());
}

TEST(ChildEvent, TheChildFetchesTheToyAndIsBackInTime) {
  ChildEvent e;
  e.arm();
  e.run(0.5f);
  e.doorsOpen();

  // It walks with the boarders until it meets the event's trigger, then stops and turns.
  ASSERT_TRUE(e.until([] { return BabyFunny::isBabyOut; }));
  EXPECT_TRUE(BabyFunny::isfunny);
  EXPECT_TRUE(BabyFunny::isTurn);
  const Vec3 leftWalk = e.carrier->transform().position();
  EXPECT_NEAR(2.55f, leftWalk.z, 0.1f);
  e.step();
  EXPECT_EQ(leftWalk, e.carrier->transform().position());

  // At the end of the turn it faces the toy and runs to it.
  ASSERT_TRUE(e.until([] { return AnimationEventTrigger::isTurnComplete; }));
  EXPECT_FALSE(BabyFunny::isTurn);
  e.step();
  EXPECT_GT(glm::dot(e.flatForward(), Vec3{-1, 0, 0}), 0.99f);
  EXPECT_LT(e.carrier->transform().position().x, leftWalk.x);

  // Its hand reaches the toy, then the pick-up starts.
  ASSERT_TRUE(e.until([] { return TeddyPickup::isPick; }));
  EXPECT_FALSE(e.toy->activeSelf());
  ASSERT_TRUE(e.until([&] { return e.childAnim->currentStateName() == "PickUp"; }));
  EXPECT_FALSE(BabyFunny::isfunny);
  EXPECT_FALSE(AnimationEventTrigger::isTurnComplete);
  const Vec3 pickedAt = e.carrier->transform().position();

  ASSERT_TRUE(e.until([] { return AnimationEventTrigger::isUpCompleted; }));
  EXPECT_FALSE(e.ground->activeSelf());  // now in the child's hand
  EXPECT_TRUE(e.toy->activeSelf());
  EXPECT_FALSE(e.funny->getComponent<vm::BoxCollider>()->enabled);
  EXPECT_TRUE(e.companion->getComponent<vm::BoxCollider>()->enabled);
  EXPECT_EQ(pickedAt, e.carrier->transform().position());  // stands while picking up

  ASSERT_TRUE(e.until([] { return AnimationEventTrigger::isEventTriggered; }));
  e.step();
  EXPECT_EQ("TeddyRun", e.toyAnim->currentStateName());

  // Back with its companion, who has reached the yellow line meanwhile.
  ASSERT_TRUE(e.until([] { return !BabyFunny::isBabyOut; }));
  EXPECT_TRUE(TriggerCol::isYellowCol);
  EXPECT_FALSE(BabyFunny::babyLerp);
  EXPECT_TRUE(BabyFunny::isfunny);
  EXPECT_FALSE(AnimationEventTrigger::isEventTriggered);
  const Vec3 back = e.carrier->transform().position();
  e.run(1);
  EXPECT_EQ(back, e.carrier->transform().position());  // it walks no further
  EXPECT_EQ((std::vector<std::string>{"WithTeddyIdle", "Idle", "Walk", "Turn", "RunToTeddy",
                                      "PickUp", "RunWithTeddy", "BackWithTeddy"}),
            e.states);

  e.flow->doorCloseBtn1();
  e.run(3.1f);
  EXPECT_EQ("Passenger Boarded", ScoreManager::sr);
  EXPECT_EQ(100, ScoreManager::score);
}

struct AwayCase {
  const char* when;
  bool (*reached)();
};

TEST(ChildEvent, DoorsClosedWhileTheChildIsAwayLeaveItBehind) {
  const AwayCase cases[] = {
      {"turning", [] { return BabyFunny::isTurn; }},
      {"running to the toy", [] { return AnimationEventTrigger::isTurnComplete; }},
      {"running back", [] { return AnimationEventTrigger::isEventTriggered; }},
  };
  for (const AwayCase& c : cases) {
    ChildEvent e;
    e.arm();
    e.doorsOpen();
    ASSERT_TRUE(e.until(c.reached)) << c.when;
    e.run(0.3f);
    TriggerCol::isYellowCol = true;  // every adult is in
    e.flow->doorCloseBtn1();
    EXPECT_FALSE(e.childAnim->enabled) << c.when;
    EXPECT_FALSE(AnimationEventTrigger::isTurnComplete || AnimationEventTrigger::isEventTriggered ||
                 AnimationEventTrigger::isUpCompleted || BabyFunny::isTurn)
        << c.when;
    EXPECT_FALSE(TriggerCol::isYellowCol) << c.when;
    const Vec3 left = e.carrier->transform().position();
    e.run(3.1f);
    EXPECT_EQ(left, e.carrier->transform().position()) << c.when;
    EXPECT_EQ("Baby Not Boarded", ScoreManager::sr) << c.when;
    EXPECT_EQ(-100, ScoreManager::score) << c.when;
    EXPECT_EQ("Lost", ScoreManager::gl) << c.when;
  }
}

TEST(ChildEvent, UndergroundTheEventIsNeverArmed) {
  ChildEvent e;
  e.arm();
  MainGamePlay::isUnderground = true;
  e.step();
  EXPECT_FALSE(BabyFunny::isfunnyStart);
}

struct ReturnCase {
  const char* what;
  const char* touching;  // what reaches the companion
  bool eventArmed;
  bool stillOut;
};

TEST(ChildEvent, OnlyTheChildsHandBringsItBackAndOnlyDuringTheEvent) {
  const ReturnCase cases[] = {
      {"the body, not the hand", "Baby", true, true},
      {"no event armed at this station", "LeftHand", false, true},
      {"the hand during the event", "LeftHand", true, false},
  };
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.what);
    ChildEvent e;
    BabyFunny::isBabyOut = true;
    BabyFunny::isfunnyStart = c.eventArmed;
    e.companion->getComponent<game::BabyCol>()->onTriggerEnter(*e.engine.world().find(c.touching));
    EXPECT_EQ(c.stillOut, BabyFunny::isBabyOut);
  }
}

// The draw at overground station resets, with the route controller's reset and the child's
// outfit in the scene.
TEST(ChildEventDraw, AtMostTwoEventsPerSceneDressedBlueThenOrange) {
  vmtest::resetGameStatics();
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  GameObject& route = w.create("TrainCamera");
  route.setActive(false);  // only its station reset is wanted here
  auto& mgp = route.addComponent<game::MainGamePlay>();
  GameObject& carrier = w.create("BabyP");
  auto& childAnim = w.create("Baby", &carrier.transform())
                        .addComponent<vm::Animator>(game::childAnimatorController());
  mgp.BabyP = &carrier;
  GameObject& funny = w.create("FunnyTrigger");
  funny.addComponent<vm::BoxCollider>();
  mgp.FunnyTrigger = &funny;
  mgp.TeddyOnGround = &w.create("TeddyOnGround");
  mgp.Teddy = &w.create("TeddyInHand");
  w.create("Female3In").addComponent<vm::BoxCollider>();
  GameObject& dressObj = w.create("BabyDress");
  auto& dress = dressObj.addComponent<game::BabyDress>();
  dress.babyDressBlue = {"blue0", "blue1", "blue2"};
  dress.babyDressOrange = {"orange0", "orange1", "orange2"};
  GameObject& figure = w.create("BabyFigure");
  auto& renderer = figure.addComponent<vm::MeshRenderer>();
  renderer.material = vm::Material::make("top", vm::Color::white(), "plain0");
  renderer.extraMaterials = {vm::Material::make("trousers", vm::Color::white(), "plain1"),
                             vm::Material::make("shoes", vm::Color::white(), "plain2")};
  dress.babyDress = &figure;
  w.activate();

  auto outfit = [&] {
    std::string s;
    for (int i = 0; i < 3; ++i) s += renderer.materialAt(i)->mainTexture + " ";
    return s;
  };
  // The scene opens with three winning draws in a row, then takes the seed's own.
  const int forced[] = {3, 7, 3};
  auto force = [](int draw) {
    for (std::uint64_t seed = 1;; ++seed) {
      vm::Random::seed(seed);
      if (vm::Random::range(1, 9) == draw) return vm::Random::seed(seed);
    }
  };
  std::vector<std::string> armedOutfits;
  int armed = 0, eventDraws = 0;
  for (int station = 0; station < 40; ++station) {
    if (station < 3) force(forced[station]);
    if (station == 3) vm::Random::seed(3);
    mgp.ResetStation();
    if (station < 3) {
      ASSERT_EQ(forced[station], BabyFunny::indexPtr);
      EXPECT_EQ(station < 2, BabyFunny::isfunnyStart) << "winning draw " << station;
    }
    const bool eventDraw = BabyFunny::indexPtr == 3 || BabyFunny::indexPtr == 7;
    eventDraws += eventDraw;
    if (BabyFunny::isfunnyStart) {
      ++armed;
      EXPECT_TRUE(eventDraw);
      armedOutfits.push_back(outfit());
    } else {
      // No event here: the child neither animates nor walks to the train.
      EXPECT_FALSE(BabyFunny::babyLerp);
      EXPECT_FALSE(childAnim.enabled);
    }
  }
  EXPECT_GT(eventDraws, 2);  // the seed gives more chances than are taken
  EXPECT_EQ(2, armed);
  EXPECT_EQ(2, BabyFunny::babyCount);
  EXPECT_EQ((std::vector<std::string>{"blue0 blue1 blue2 ", "orange0 orange1 orange2 "}),
            armedOutfits);
  EXPECT_EQ("orange0 orange1 orange2 ", outfit());  // for the rest of the scene

  // Underground resets draw nothing.
  const int last = BabyFunny::indexPtr;
  MainGamePlay::isUnderground = true;
  for (int station = 0; station < 10; ++station) mgp.ResetStation();
  EXPECT_EQ(last, BabyFunny::indexPtr);
  vmtest::resetGameStatics();
}

TEST(ChildEventDraw, OutsideTheFirstTwoEventsTheOutfitStays) {
  vmtest::resetGameStatics();
  vm::Engine engine;
  vm::World& w = engine.world();
  GameObject& figure = w.create("BabyFigure");
  auto& renderer = figure.addComponent<vm::MeshRenderer>();
  renderer.material = vm::Material::make("top", vm::Color::white(), "plain0");
  auto& dress = w.create("BabyDress").addComponent<game::BabyDress>();
  dress.babyDressBlue = {"blue0", "blue1", "blue2"};  // more textures than materials
  dress.babyDress = &figure;
  for (int count : {0, 3}) {
    BabyFunny::babyCount = count;
    dress.Dress();
    EXPECT_EQ("plain0", renderer.material->mainTexture) << count;
  }
  BabyFunny::babyCount = 1;
  dress.Dress();
  EXPECT_EQ("blue0", renderer.material->mainTexture);
  vmtest::resetGameStatics();
}

}  // namespace
