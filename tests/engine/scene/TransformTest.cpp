#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "support/VecExpect.h"

using namespace vm;

namespace {}  // namespace

TEST(Transform, ChildFollowsParentPoseAndScale) {
  Engine e;
  auto& parent = e.world().create("parent");
  auto& child = e.world().create("child", &parent.transform());
  child.transform().setLocalPosition({0, 0, 2});
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  expectVec(child.transform().position(), {14, 0, 0});
  expectVec(child.transform().forward(), {1, 0, 0});
  // World setters write the local values that produce them.
  child.transform().setPosition({10, 4, 0});
  expectVec(child.transform().localPosition(), {0, 2, 0});
  child.transform().setEulerAngles({0, 90, 0});
  expectVec(child.transform().localEulerAngles(), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsOrDropsTheWorldPose) {
  Engine e;
  auto& a = e.world().create("a");
  auto& b = e.world().create("b");
  auto& c = e.world().create("c");
  a.transform().setPosition({5, 0, 0});
  a.transform().setEulerAngles({0, 180, 0});
  c.transform().setPosition({1, 2, 3});
  c.transform().setParent(&a.transform());  // world pose stays
  expectVec(c.transform().position(), {1, 2, 3});
  expectVec(c.transform().localPosition(), {4, 2, -3});
  c.transform().setParent(&b.transform(), false);  // local pose stays
  expectVec(c.transform().position(), {4, 2, -3});
  // A cycle is refused.
  b.transform().setParent(&c.transform());
  EXPECT_EQ(b.transform().parent(), nullptr);
  EXPECT_EQ(a.transform().childCount(), 0);
  EXPECT_EQ(b.transform().getChild(0), &c.transform());
}

TEST(Transform, RotateAndRotateAround) {
  Engine e;
  auto& o = e.world().create("o");
  o.transform().setPosition({2, 0, 0});
  o.transform().rotateAround({0, 0, 0}, math::kUp, 90);
  expectVec(o.transform().position(), {0, 0, -2});
  expectVec(o.transform().forward(), {1, 0, 0});
  o.transform().rotate({0, -90, 0});
  expectVec(o.transform().forward(), {0, 0, 1});
  o.transform().rotate(math::kRight, 90, Space::World);
  expectVec(o.transform().forward(), {0, -1, 0});
}

// Writes that stop at an already dirty subtree must still leave every world pose right, and
// every watched transform listed once.
TEST(Transform, RepeatedWritesKeepDescendantsAndTheMovedListRight) {
  Engine e;
  auto& p = e.world().create("p");
  auto& c = e.world().create("c", &p.transform());
  auto& g = e.world().create("g", &c.transform());
  g.transform().setLocalPosition({0, 0, 1});
  g.transform().watch();
  std::vector<Transform*> moved;
  e.world().drainMoved(moved);
  p.transform().setPosition({1, 0, 0});
  p.transform().setPosition({2, 0, 0});  // the subtree is dirty already
  expectVec(g.transform().position(), {2, 0, 1});
  c.transform().setLocalPosition({0, 1, 0});  // c was brought up to date through g
  p.transform().setPosition({3, 0, 0});
  expectVec(c.transform().position(), {3, 1, 0});
  p.transform().setPosition({4, 0, 0});
  expectVec(g.transform().position(), {4, 1, 1});
  e.world().drainMoved(moved);
  EXPECT_EQ(moved, std::vector<Transform*>{&g.transform()});
  // Moved again, then no longer watched: off the list at once.
  p.transform().setPosition({5, 0, 0});
  g.transform().unwatch();
  e.world().drainMoved(moved);
  EXPECT_TRUE(moved.empty());
}
