#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

using namespace vm;

namespace {

std::vector<std::string> gLog;  // "receiver<other", in delivery order

struct Probe : Behaviour {
  std::function<void(GameObject&)> onEnter;
  void onTriggerEnter(GameObject& other) override {
    gLog.push_back(gameObject().name() + "<" + other.name());
    if (onEnter) onEnter(other);
  }
};

using Names = std::vector<std::string>;

class Triggers : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }

  GameObject& place(const std::string& name, Vec3 at, Transform* parent = nullptr) {
    auto& o = world.create(name, parent);
    o.transform().setPosition(at);
    return o;
  }
  BoxCollider& box(GameObject& o, Vec3 size) {
    auto& c = o.addComponent<BoxCollider>();
    c.size = size;
    return c;
  }
  // A volume with a probe: a box across the z axis.
  GameObject& wall(const std::string& name, float z, float thickness = 0.2f) {
    auto& o = place(name, {0, 0, z});
    box(o, {6, 4, thickness});
    o.addComponent<Probe>();
    return o;
  }
  GameObject& mover(const std::string& name, Vec3 at, Vec3 size = {2, 2, 4}) {
    auto& o = place(name, at);
    box(o, size);
    o.addComponent<Rigidbody>();
    o.addComponent<Probe>();
    return o;
  }
  void frame() { engine.step(0.02f); }
  // One frame of driven motion to `at`.
  void moveTo(GameObject& o, Vec3 at) {
    o.transform().setPosition(at, Move::Driven);
    frame();
  }
  // What `name` was told this far, and clears the log.
  Names told(const std::string& name) {
    Names out;
    for (const auto& e : gLog)
      if (e.rfind(name + "<", 0) == 0) out.push_back(e.substr(name.size() + 1));
    return out;
  }
  Names take() {
    Names out = gLog;
    gLog.clear();
    return out;
  }

  Engine engine;
  World& world = engine.world();
};

}  // namespace

TEST_F(Triggers, EntersOnceWhileInsideAndAgainAfterLeaving) {
  auto& zone = place("zone", {0, 0, 0});
  auto& zoneBox = box(zone, {4, 4, 10});
  auto& rig = mover("rig", {0, 0, -20});
  frame();
  moveTo(rig, {0, 0, -3});
  EXPECT_EQ(take(), (Names{"rig<zone"}));
  std::vector<Collider*> now;
  engine.physics().overlapsOf(*rig.getComponent<Collider>(), now);
  EXPECT_EQ(now, std::vector<Collider*>{&zoneBox});
  for (float z : {-1.0f, 0.0f, 2.0f, 2.0f}) moveTo(rig, {0, 0, z});
  EXPECT_TRUE(gLog.empty());
  moveTo(rig, {0, 0, 30});
  moveTo(rig, {0, 0, 30});
  now.clear();
  engine.physics().overlapsOf(zoneBox, now);
  EXPECT_TRUE(now.empty());
  moveTo(rig, {0, 0, 4});  // back in from the other side
  EXPECT_EQ(take(), (Names{"rig<zone"}));
}

TEST(ThinVolumes, JumpedInOneLongFrameAreEntered) {
  struct Case {
    const char* what;
    bool sphereMover;
    bool sphereVolume;
  };
  for (Case c : {Case{"box over box", false, false}, Case{"box over sphere", false, true},
                 Case{"sphere over box", true, false}, Case{"sphere over sphere", true, true}}) {
    SCOPED_TRACE(c.what);
    Engine e;
    gLog.clear();
    auto addShape = [](GameObject& o, bool sphere, float size) {
      if (sphere) {
        o.addComponent<SphereCollider>().radius = size / 2;
      } else {
        o.addComponent<BoxCollider>().size = {size, size, 0.2f};
      }
    };
    auto& thin = e.world().create("thin");
    thin.transform().setPosition({0, 0, 50});
    addShape(thin, c.sphereVolume, c.sphereVolume ? 0.2f : 3.0f);
    auto& aside = e.world().create("aside");  // next to the path, never reached
    aside.transform().setPosition({3, 0, 50});
    addShape(aside, c.sphereVolume, 1.0f);
    auto& rig = e.world().create("rig");
    addShape(rig, c.sphereMover, 1.0f);
    rig.addComponent<Rigidbody>();
    rig.addComponent<Probe>();
    e.step(0.333f);
    rig.transform().setPosition({0, 0, 100}, Move::Driven);  // 100 m in one frame
    e.step(0.333f);
    EXPECT_EQ(gLog, Names{"rig<thin"});
  }
}

TEST_F(Triggers, SeveralEntersInOneFrameComeInOrderAlongTheMotion) {
  wall("w30", 30);
  wall("w10", 10);
  auto& ball = place("ball", {0, 0, 15});
  ball.addComponent<SphereCollider>().radius = 0.5f;
  wall("w20", 20);
  // Two volumes in one place: the one created first comes first.
  wall("zTie", 25);
  wall("aTie", 25);
  auto& rig = mover("rig", {0, 0, 0});
  frame();
  moveTo(rig, {0, 0, 40});
  EXPECT_EQ(told("rig"), (Names{"w10", "ball", "w20", "zTie", "aTie", "w30"}));
  gLog.clear();
  moveTo(rig, {0, 0, 0});
  EXPECT_EQ(told("rig"), (Names{"w30", "zTie", "aTie", "w20", "ball", "w10"}));
}

TEST_F(Triggers, VolumeSwitchedOnWhileOverlappingEntersAtTheNextStep) {
  enum class Toggle { Enabled, Active, ParentActive };
  for (Toggle how : {Toggle::Enabled, Toggle::Active, Toggle::ParentActive}) {
    SCOPED_TRACE(static_cast<int>(how));
    gLog.clear();
    auto& station = place("station", {0, 0, 0});
    auto& zone = place("zone", {0, 0, 0}, &station.transform());
    auto& c = box(zone, {4, 4, 10});
    auto set = [&](bool on) {
      if (how == Toggle::Enabled) c.enabled = on;
      if (how == Toggle::Active) zone.setActive(on);
      if (how == Toggle::ParentActive) station.setActive(on);
    };
    set(false);
    auto& rig = mover("rig", {0, 0, 0});
    frame();
    frame();
    EXPECT_TRUE(gLog.empty());
    set(true);
    frame();
    EXPECT_EQ(take(), Names{"rig<zone"});
    frame();
    EXPECT_TRUE(gLog.empty());
    // Switched off, it forgets the pair: on again, it enters again.
    set(false);
    frame();
    set(true);
    frame();
    EXPECT_EQ(take(), Names{"rig<zone"});
    // Off and on between two steps: the pair never ended.
    set(false);
    set(true);
    frame();
    EXPECT_TRUE(gLog.empty());
    world.destroy(station);
    world.destroy(rig);
    frame();
  }
}

TEST_F(Triggers, VolumeMovedOrGrownOntoTheMoverEnters) {
  // A station model carried ahead of the train: its volumes move with it.
  auto& station = place("station", {0, 0, 500});
  auto& stop = place("stop", {0, 0, 500}, &station.transform());
  box(stop, {4, 4, 2});
  auto& marker = place("marker", {0, 0, -30});
  auto& markerBox = box(marker, {1, 1, 1});
  mover("rig", {0, 0, 0});
  frame();
  frame();
  EXPECT_TRUE(gLog.empty());
  station.transform().setPosition({0, 0, 1});
  frame();
  EXPECT_EQ(told("rig"), Names{"stop"});
  gLog.clear();
  markerBox.size = {1, 1, 62};  // resized by code until it reaches the rig
  frame();
  EXPECT_TRUE(gLog.empty());  // unannounced, the old shape stands
  markerBox.reshaped();
  frame();
  EXPECT_EQ(told("rig"), Names{"marker"});
}

TEST_F(Triggers, DeliveryReachesBothSidesAndDisabledBehavioursWhileActive) {
  auto& zone = wall("zone", 10, 4);
  auto& rig = mover("rig", {0, 0, 0});
  auto& second = rig.addComponent<Probe>();
  second.enabled = false;
  auto& idleZoneProbe = zone.addComponent<Probe>();
  idleZoneProbe.enabled = false;
  frame();
  moveTo(rig, {0, 0, 10});
  EXPECT_EQ(take(), (Names{"rig<zone", "rig<zone", "zone<rig", "zone<rig"}));

  // The rig's first handler deactivates the zone: the zone's side hears nothing, the rig's
  // second behaviour still does.
  auto& gate = wall("gate", 30, 4);
  rig.getComponent<Probe>()->onEnter = [&](GameObject& other) {
    if (&other == &gate) gate.setActive(false);
  };
  moveTo(rig, {0, 0, 30});
  EXPECT_EQ(take(), (Names{"rig<gate", "rig<gate"}));

  // A handler that deactivates its own object stops the delivery to that object; the other
  // side, still active, is told.
  wall("end", 50, 4);
  rig.getComponent<Probe>()->onEnter = [&](GameObject&) { rig.setActive(false); };
  moveTo(rig, {0, 0, 50});
  EXPECT_EQ(take(), (Names{"rig<end", "end<rig"}));
  // An inactive mover enters nothing; active again, its first step enters what it overlaps.
  rig.getComponent<Probe>()->onEnter = nullptr;
  frame();
  EXPECT_TRUE(gLog.empty());
  rig.setActive(true);
  frame();
  EXPECT_EQ(told("rig"), (Names{"end", "end"}));
}

TEST_F(Triggers, HandlersMayDestroyDisableOrCreateDuringDelivery) {
  auto& a = wall("a", 10);
  auto& b = wall("b", 20);
  auto& c = wall("c", 30);
  wall("d", 40);
  auto& rig = mover("rig", {0, 0, 0});
  bool once = false;
  rig.getComponent<Probe>()->onEnter = [&](GameObject& other) {
    if (&other != &a || once) return;
    once = true;
    world.destroy(b);
    c.getComponent<Collider>()->enabled = false;
    wall("late", 45);  // takes part from the next step
  };
  frame();
  moveTo(rig, {0, 0, 60});
  EXPECT_EQ(told("rig"), (Names{"a", "d"}));
  EXPECT_EQ(told("d"), Names{"rig"});
  EXPECT_TRUE(told("b").empty());
  EXPECT_EQ(world.findAny("b"), nullptr);
  gLog.clear();
  c.getComponent<Collider>()->enabled = true;
  moveTo(rig, {0, 0, 0});
  EXPECT_EQ(told("rig"), (Names{"late", "d", "c", "a"}));

  // The mover destroys itself on its first enter: the volume of that enter is still told, the
  // mover's later enters are dropped.
  gLog.clear();
  rig.getComponent<Probe>()->onEnter = [&](GameObject&) { world.destroy(rig); };
  moveTo(rig, {0, 0, 60});
  EXPECT_EQ(take(), (Names{"rig<a", "a<rig"}));
  EXPECT_EQ(engine.physics().moverCount(), 0u);
  frame();
  EXPECT_TRUE(gLog.empty());
}

TEST_F(Triggers, MoversEnterEachOtherOncePerEnter) {
  auto& up = mover("up", {0, 0, 0});
  auto& down = mover("down", {0, 0, 10});
  frame();
  // One behind the other, the one in front pulling away: they never meet, though the one
  // behind passes the place where the other started.
  up.transform().setPosition({0, 0, 20}, Move::Driven);
  down.transform().setPosition({0, 0, 40}, Move::Driven);
  frame();
  EXPECT_TRUE(gLog.empty());
  // Head on, they pass through each other within one frame: the relative motion catches it.
  up.transform().setPosition({0, 0, 60}, Move::Driven);
  down.transform().setPosition({0, 0, 0}, Move::Driven);
  frame();
  EXPECT_EQ(take(), (Names{"up<down", "down<up"}));
  // Closing in until they overlap: one enter, then nothing while they travel together.
  down.transform().setPosition({0, 0, 58}, Move::Driven);
  frame();
  EXPECT_EQ(take(), (Names{"up<down", "down<up"}));
  up.transform().setPosition({0, 0, 80}, Move::Driven);
  down.transform().setPosition({0, 0, 79}, Move::Driven);
  frame();
  EXPECT_TRUE(gLog.empty());
}

TEST_F(Triggers, FirstStepOrTeleportDoesNotSweepButEntersOverlaps) {
  wall("between", 10);
  wall("landing", 20, 4);
  auto& rig = mover("rig", {0, 0, 0});
  rig.transform().setPosition({0, 0, 20}, Move::Driven);  // before its first step
  frame();
  EXPECT_EQ(told("rig"), Names{"landing"});
  gLog.clear();
  rig.transform().setPosition({0, 0, -20});
  frame();
  EXPECT_TRUE(gLog.empty());
  // Driven, the same jump crosses both.
  moveTo(rig, {0, 0, 30});
  EXPECT_EQ(told("rig"), (Names{"between", "landing"}));
  gLog.clear();
  // A teleport followed by driven motion in the same frame is still a teleport, and so is a
  // driven move of a body whose carrier was put somewhere.
  rig.transform().setPosition({0, 0, -20});
  rig.transform().setPosition({0, 0, 20}, Move::Driven);
  frame();
  EXPECT_EQ(told("rig"), Names{"landing"});
  gLog.clear();
  rig.transform().setPosition({0, 0, 100});  // out of the way
  auto& carrier = place("carrier", {0, 0, -20});
  auto& rider = mover("rider", {0, 0, -20});
  rider.transform().setParent(&carrier.transform());
  frame();
  carrier.transform().setPosition({0, 0, 20});
  rider.transform().setLocalPosition({0, 0, 1}, Move::Driven);
  frame();
  EXPECT_EQ(told("rider"), Names{"landing"});
  gLog.clear();
  // Carried by driven motion, the rider is swept.
  carrier.transform().setPosition({0, 0, -20}, Move::Driven);
  frame();
  EXPECT_EQ(told("rider"), Names{"between"});
}

TEST_F(Triggers, RolesFollowTheRigidbodyAndTheTriggerFlags) {
  auto& rig = mover("rig", {0, 0, 0});
  box(rig, {1, 1, 1});  // a second collider on the rig: never entered by the rig itself
  auto& solid = wall("solid", 0, 4);
  solid.getComponent<Collider>()->isTrigger = false;  // the rig's volume is a trigger: enters
  auto& cart = place("cart", {0, 0, 40});
  auto& cartBox = box(cart, {2, 2, 2});
  cart.addComponent<Probe>();
  frame();
  EXPECT_EQ(told("rig"), (Names{"solid", "solid"}));  // once per rig collider
  EXPECT_EQ(engine.physics().moverCount(), 2u);

  // With neither side a trigger, there is no enter.
  gLog.clear();
  for (auto& c : rig.components())
    if (auto* col = dynamic_cast<Collider*>(c.get())) col->isTrigger = false;
  moveTo(rig, {0, 0, 20});
  moveTo(rig, {0, 0, 0});
  EXPECT_TRUE(gLog.empty());

  // A Rigidbody added later makes the cart a mover: it now enters the rig's colliders...
  auto& body = cart.addComponent<Rigidbody>();
  EXPECT_TRUE(cartBox.isMover());
  moveTo(cart, {0, 0, 0});
  EXPECT_EQ(told("cart"), (Names{"rig", "rig", "solid"}));
  // ...and without it, a volume again.
  gLog.clear();
  world.destroy(body);
  frame();
  EXPECT_FALSE(cartBox.isMover());
  EXPECT_EQ(engine.physics().moverCount(), 2u);
}
