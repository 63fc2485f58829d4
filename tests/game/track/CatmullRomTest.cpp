// The Catmull-Rom curve and its three small users: a mover by frames, a follower by seconds
// along child markers, and the authoring aid that adds checkpoints.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/track/CatMullCurve.h"
#include "game/track/CatmullRom.h"
#include "game/track/Follower.h"
#include "game/track/SplineCurve.h"

namespace {

using vm::Vec3;

constexpr float kFrame = 1.0f / 60;

class CatmullRomPaths : public ::testing::Test {
 protected:
  CatmullRomPaths() : engine(config()) {}
  static vm::EngineConfig config() {
    vm::EngineConfig c;
    c.dataDir = ::testing::TempDir();
    return c;
  }
  vm::GameObject& at(const char* name, Vec3 p, vm::GameObject* parent = nullptr) {
    vm::GameObject& o = engine.world().create(name, parent ? &parent->transform() : nullptr);
    o.transform().setPosition(p);
    return o;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  vm::Engine engine;
};

TEST(CatmullRom, PassesThroughTheInnerPointsAndMovesEvenlyAlongEvenlySpacedOnes) {
  const Vec3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 0, 0}, p3{3, 0, 0};
  EXPECT_EQ(game::CatmullRom::ReturnCatmullRom(0.5f, p0, p1, p2, p3), Vec3(1.5f, 0, 0));
  const Vec3 q0{0, 0, 0}, q1{1, 2, 0}, q2{3, 1, 4}, q3{4, 4, 4};
  EXPECT_EQ(game::CatmullRom::ReturnCatmullRom(0, q0, q1, q2, q3), q1);
  const Vec3 end = game::CatmullRom::ReturnCatmullRom(1, q0, q1, q2, q3);
  EXPECT_NEAR(glm::distance(end, q2), 0, 1e-5f);
  // Every user of the curve gives the same point.
  const Vec3 mid = game::CatmullRom::ReturnCatmullRom(0.3f, q0, q1, q2, q3);
  EXPECT_EQ(game::CatMullCurve::ReturnCatmullRom(0.3f, q0, q1, q2, q3), mid);
  EXPECT_EQ(game::Follower::ReturnCatmullRom(0.3f, q0, q1, q2, q3), mid);
  EXPECT_EQ(game::SplineCurve::ReturnCatmullRom(0.3f, q0, q1, q2, q3), mid);
}

TEST_F(CatmullRomPaths, FiveControlPointsTakeTwoHundredFramesThenTheMoverStays) {
  std::vector<vm::GameObject*> points;
  for (int i = 0; i < 5; ++i) points.push_back(&at("P", {0, 0, 10.0f * static_cast<float>(i)}));
  vm::GameObject& mover = at("Mover", {0, 0, 10});
  auto& curve = at("Curve", {}).addComponent<game::CatMullCurve>();
  curve.controlPoints = points;
  curve.Follower = &mover;
  frames(101);  // the first frame starts it
  EXPECT_NEAR(mover.transform().position().z, 20, 0.2f);
  // Facing the way it goes.
  EXPECT_NEAR(glm::dot(mover.transform().forward(), Vec3{0, 0, 1}), 1, 1e-3f);
  frames(100);
  EXPECT_NEAR(mover.transform().position().z, 30, 0.2f);
  const Vec3 end = mover.transform().position();
  frames(100);
  EXPECT_NEAR(glm::distance(mover.transform().position(), end), 0, 0.2f);
}

TEST_F(CatmullRomPaths, AFollowerAtSpeedPointOhOneTakesAHundredSecondsASpanAndEndsAtTheLast) {
  vm::GameObject& root = at("Root", {});
  for (int i = 0; i < 5; ++i) at("M", {10.0f * static_cast<float>(i), 0, 0}, &root);
  root.addComponent<game::SplineCurve>();
  vm::GameObject& moved = at("Moved", {});
  auto& f = root.addComponent<game::Follower>();
  f.follower = &moved;
  frames(1);
  EXPECT_FALSE(root.getComponent<game::SplineCurve>()->enabled);
  EXPECT_EQ(f.getChildren.size(), 6u);  // the root and its five markers
  for (int i = 0; i < 100 * 60; ++i) engine.step(kFrame);
  EXPECT_NEAR(f.t_, 1, 0.01f);
  EXPECT_NEAR(moved.transform().position().x, 20, 0.2f);
  // Two spans in all; the size bound alone would let it try a third that has no markers.
  for (int i = 0; i < 150 * 60; ++i) engine.step(kFrame);
  EXPECT_NEAR(moved.transform().position().x, 30, 0.2f);
  EXPECT_LE(f.t_, 2.01f);
}

TEST_F(CatmullRomPaths, AddedCheckpointsAreNamedByTheCountBeforeThemAndStandAUnitUp) {
  // Away from the origin: the spawn point is in the world, and stays so under the root.
  vm::GameObject& root = at("Root", {3, 4, 5});
  root.transform().setEulerAngles({0, 90, 0});
  auto& s = root.addComponent<game::SplineCurve>();
  vm::GameObject& first = s.InstatiateObject({5, 0, 2});
  EXPECT_EQ(first.name(), "CheckPoint_1");
  EXPECT_EQ(first.transform().parent(), &root.transform());
  EXPECT_LT(glm::distance(first.transform().position(), Vec3(5, 1, 2)), 1e-5f);
  // It takes the place of the last entry gathered (here the root's own), not a new one.
  EXPECT_EQ(s.CheckPoints, std::vector<vm::GameObject*>{&first});
  EXPECT_EQ(s.InstatiateObject({0, 0, 0}).name(), "CheckPoint_2");
  s.GetCheckPointsLength();
  EXPECT_EQ(s.CheckPoints.size(), 3u);

  // Under an inactive root nothing is gathered; the cube is still added and kept.
  vm::GameObject& off = at("Off", {});
  auto& hidden = off.addComponent<game::SplineCurve>();
  off.setActive(false);
  vm::GameObject& lone = hidden.InstatiateObject({0, 0, 0});
  EXPECT_EQ(lone.name(), "CheckPoint_0");
  EXPECT_EQ(hidden.CheckPoints, std::vector<vm::GameObject*>{&lone});
}

}  // namespace
