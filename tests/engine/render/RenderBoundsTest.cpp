#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "support/VecExpect.h"

using namespace vm;

namespace {

struct BoundsFixture : ::testing::Test {
  Engine e;
  RenderWorld& rw = RenderWorld::current();
  std::shared_ptr<const Mesh> box = std::make_shared<const Mesh>(Mesh::box({2, 2, 2}));

  MeshRenderer& renderer(const char* name, Vec3 at, Transform* parent = nullptr) {
    GameObject& o = e.world().create(name, parent);
    o.transform().setLocalPosition(at);
    return o.addComponent<MeshRenderer>(box, Material::make("Paint"));
  }
  const RendererBounds& of(const MeshRenderer& r) {
    const auto& all = rw.bounds();
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& b) { return b.renderer == &r; });
    EXPECT_NE(it, all.end());
    return *it;
  }
};

// The view volume of the box from -10 to 10 on every axis.
void cube(Vec4 planes[6]) {
  for (int a = 0; a < 3; ++a) {
    Vec3 n(0);
    n[a] = 1;
    planes[2 * a] = Vec4(n, 10);
    planes[2 * a + 1] = Vec4(-n, 10);
  }
}

}  // namespace

TEST_F(BoundsFixture, FollowRenderersThatMoveTheirOwnWayOrWithAParent) {
  MeshRenderer& before = renderer("Before", {1, 0, 0});
  rw.trackBounds(e.world());
  GameObject& rig = e.world().create("Rig");
  MeshRenderer& child = renderer("Child", {0, 0, 5}, &rig.transform());  // after tracking began
  expectVec(of(before).center, {1, 0, 0});
  expectVec(of(child).extents, {1, 1, 1});

  before.transform().setPosition({3, 4, 5});
  rig.transform().setPosition({10, 0, 0});
  rig.transform().setEulerAngles({0, 90, 0});  // the child's +Z offset turns to +X
  rig.transform().setLocalScale({1, 3, 1});
  expectVec(of(before).center, {3, 4, 5});
  expectVec(of(child).center, {15, 0, 0});
  expectVec(of(child).extents, {1, 3, 1});

  // A mesh put in place of another moves nothing, yet the bounds are its own.
  child.mesh = std::make_shared<const Mesh>(Mesh::box({4, 2, 2}));
  expectVec(of(child).extents, {1, 3, 2});  // 4 along its own X, which now points along -Z
}

TEST_F(BoundsFixture, CullingSkipsHiddenAndFarRenderersAndRemovalsLeaveNoHole) {
  MeshRenderer& near = renderer("Near", {0, 0, 0});
  MeshRenderer& far = renderer("Far", {50, 0, 0});
  MeshRenderer& edge = renderer("Edge", {10.5f, 0, 0});  // reaches 1 inside
  MeshRenderer& hidden = renderer("Hidden", {0, 2, 0});
  MeshRenderer& last = renderer("Last", {0, -2, 0});
  hidden.gameObject().setActive(false);
  Vec4 planes[6];
  cube(planes);
  std::vector<const MeshRenderer*> seen;
  EXPECT_EQ(rw.cull(e.world(), planes, seen), 1);
  EXPECT_EQ(std::set<const MeshRenderer*>(seen.begin(), seen.end()),
            (std::set<const MeshRenderer*>{&near, &edge, &last}));

  far.transform().setPosition({5, 0, 0});
  edge.transform().setPosition({12, 0, 0});
  hidden.gameObject().setActive(true);
  rw.cull(e.world(), planes, seen);
  EXPECT_EQ(std::set<const MeshRenderer*>(seen.begin(), seen.end()),
            (std::set<const MeshRenderer*>{&near, &far, &hidden, &last}));

  // Destroying one packs the array (attachment order kept), and the entries that closed the
  // gap still follow their renderers.
  e.world().destroy(near.gameObject());
  e.step(0.02f);
  const auto& all = rw.bounds();
  std::vector<const MeshRenderer*> live;
  for (const RendererBounds& b : all) live.push_back(b.renderer);
  EXPECT_EQ(live, (std::vector<const MeshRenderer*>{&far, &edge, &hidden, &last}));
  last.transform().setPosition({7, 7, 7});
  expectVec(of(last).center, {7, 7, 7});
  EXPECT_EQ(rw.cull(e.world(), planes, seen), 1);
  EXPECT_EQ(seen.size(), 3u);
}
