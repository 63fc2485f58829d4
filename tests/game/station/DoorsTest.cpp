// The train's door sets follow the station-stop flags and slide toward their marks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/route/MainGamePlay.h"
#include "game/station/DoorOpen.h"
#include "game/station/DoorOpenRight.h"
#include "support/GameStatics.h"

namespace {

using game::DoorOpen;
using game::DoorOpenRight;
using game::MainGamePlay;
using vm::GameObject;
using vm::Vec3;

constexpr float kFrame = 1.0f / 60;

// Two door sets of three doorways. Leaf k starts on its closed mark; its open mark lies 1 m
// to the side (left leaves to -x, right leaves to +x), so the share of the way still to go is
// read straight off the leaf's x.
class Doors : public ::testing::Test {
 protected:
  void SetUp() override {
    vmtest::resetGameStatics();
    vm::World& w = engine.world();
    w.beginBuild();
    GameObject& train = w.create("Train");
    left = &train.addComponent<DoorOpen>();
    right = &train.addComponent<DoorOpenRight>();
    auto leaf = [&](const std::string& name, float z, float side, GameObject*& leafField,
                    GameObject*& openField, GameObject*& closedField) {
      GameObject& l = w.create(name, &train.transform());
      l.transform().setPosition({0, 1, z});
      GameObject& open = w.create(name + "Open", &train.transform());
      open.transform().setPosition({side, 1, z});
      GameObject& closed = w.create(name + "Closed", &train.transform());
      closed.transform().setPosition({0, 1, z});
      leafField = &l;
      openField = &open;
      closedField = &closed;
      leaves.push_back({&l, side});
    };
    DoorOpen& d = *left;
    leaf("L1", 0, -1, d.DoorL, d.newDoorPosL, d.doorCloseL);
    leaf("R1", 0, 1, d.DoorR, d.newDoorPosR, d.doorCloseR);
    leaf("L2", 5, -1, d.DoorL2, d.newDoorPosL2, d.doorCloseL2);
    leaf("R2", 5, 1, d.DoorR2, d.newDoorPosR2, d.doorCloseR2);
    leaf("L3", 10, -1, d.DoorL3, d.newDoorPosL3, d.doorCloseL3);
    leaf("R3", 10, 1, d.DoorR3, d.newDoorPosR3, d.doorCloseR3);
    DoorOpenRight& r = *right;
    leaf("RL1", 0, -1, r.RDoorL, r.RnewDoorPosL, r.RdoorCloseL);
    leaf("RR1", 0, 1, r.RDoorR, r.RnewDoorPosR, r.RdoorCloseR);
    leaf("RL2", 5, -1, r.RDoorL2, r.RnewDoorPosL2, r.RdoorCloseL2);
    leaf("RR2", 5, 1, r.RDoorR2, r.RnewDoorPosR2, r.RdoorCloseR2);
    leaf("RL3", 10, -1, r.RDoorL3, r.RnewDoorPosL3, r.RdoorCloseL3);
    leaf("RR3", 10, 1, r.RDoorR3, r.RnewDoorPosR3, r.RdoorCloseR3);
    w.activate();
  }
  void TearDown() override {
    vm::Time::setTimeScale(1);
    vmtest::resetGameStatics();
  }
  void run(float seconds, float frame = kFrame) {
    for (int k = 0; k < static_cast<int>(std::lround(seconds / frame)); ++k) engine.step(frame);
  }
  // Share of the way open: 0 on the closed mark, 1 on the open one.
  static float openness(const GameObject* leaf, float side) {
    return leaf->transform().position().x / side;
  }

  struct Leaf {
    GameObject* obj;
    float side;
  };
  vm::Engine engine;
  DoorOpen* left = nullptr;
  DoorOpenRight* right = nullptr;
  std::vector<Leaf> leaves;
};

TEST_F(Doors, OpenFromThePressUntilOpenThenCloseOnThePassengerStop) {
  run(1);  // nothing asked yet
  for (const Leaf& l : leaves) EXPECT_FLOAT_EQ(0, openness(l.obj, l.side));

  // The door-open press; 4 s later the route controller declares the doors open.
  MainGamePlay::isCameraStopped = true;
  run(4);
  DoorOpen::isDoorOpen = true;
  for (const Leaf& l : leaves) {
    EXPECT_NEAR(1 - std::exp(-4.0f), openness(l.obj, l.side), 2e-3f) << l.obj->name();
    EXPECT_FLOAT_EQ(1, l.obj->transform().position().y);  // only along the slide
  }
  const float held = openness(leaves[0].obj, leaves[0].side);
  run(2);  // held where they are while passengers move
  for (const Leaf& l : leaves) EXPECT_FLOAT_EQ(held, openness(l.obj, l.side));

  // The door-close press: 3 s later, when the boarding is judged, they are all but shut.
  MainGamePlay::isPassengerStopped = true;
  run(3);
  for (const Leaf& l : leaves)
    EXPECT_NEAR(held * std::exp(-6.0f), openness(l.obj, l.side), 1e-3f) << l.obj->name();
  EXPECT_LT(openness(leaves[0].obj, leaves[0].side), 0.0025f);
}

TEST(DoorFlag, ANewSceneStartsWithTheDoorsNotOpen) {
  vmtest::resetGameStatics();
  game::DoorOpen::isDoorOpen = true;  // left over from the last scene
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  w.create("Train").addComponent<DoorOpen>();
  w.activate();
  EXPECT_FALSE(DoorOpen::isDoorOpen);
}

TEST_F(Doors, BothMotionsInOneFrameOpenFirst) {
  engine.step(kFrame);
  MainGamePlay::isCameraStopped = true;
  MainGamePlay::isPassengerStopped = true;
  engine.step(0.1f);
  // Opening covers a tenth of the way, then closing a fifth of what is left open.
  for (const Leaf& l : leaves) EXPECT_NEAR(0.1f * 0.8f, openness(l.obj, l.side), 1e-6f);
}

struct LongFrame {
  float timeScale;  // the frame is 1/3 s before scaling
  bool closing;     // opening, or closing from fully open
  float openAfter;  // share open after one frame
};

TEST_F(Doors, AVeryLongFrameReachesTheMarksAtOnce) {
  const LongFrame cases[] = {
      {4, false, 1},          // 1.33 s: opening fraction capped at 1
      {2, true, 0},           // 0.67 s: closing at twice the rate, capped
      {1, true, 1 - 0.666f},  // 0.333 s: closing covers two thirds
  };
  engine.step(kFrame);
  for (const LongFrame& c : cases) {
    MainGamePlay::isCameraStopped = !c.closing;
    MainGamePlay::isPassengerStopped = c.closing;
    for (const Leaf& l : leaves) l.obj->transform().setPosition({c.closing ? l.side : 0, 1, 0});
    vm::Time::setTimeScale(c.timeScale);
    engine.step(1);  // clamped to 1/3 s, then scaled
    for (const Leaf& l : leaves)
      EXPECT_NEAR(c.openAfter, openness(l.obj, l.side), 1e-5f) << "time scale " << c.timeScale;
  }
}

TEST_F(Doors, AMissingLeafOrMarkLeavesOnlyThatLeafInPlace) {
  left->newDoorPosR2 = nullptr;  // doorway 2, right leaf: no open mark
  right->RDoorL3 = nullptr;      // doorway 3 of the other set: no leaf
  engine.step(kFrame);
  MainGamePlay::isCameraStopped = true;
  run(1);
  for (const Leaf& l : leaves) {
    const std::string& n = l.obj->name();
    if (n == "R2" || n == "RL3")
      EXPECT_FLOAT_EQ(0, openness(l.obj, l.side)) << n;
    else
      EXPECT_GT(openness(l.obj, l.side), 0.6f) << n;
  }
}

}  // namespace
