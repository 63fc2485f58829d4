// The procedural ground under a level is drawn without the part the scene's own ground box
// hides from above, and only while that box stays where, and as opaque as, it was found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/desktop/Scenery.h"
#include "app/headless/Sim.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "scenes/builders/Registry.h"

namespace {

// Each test gets a freshly loaded level, stepped one frame, and the scenery built from that world.
// ground_ points into scenery_.pieces, so scenery_ must not be rebuilt or its pieces added to
// after SetUp.
class LevelGroundCover : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes::registerAll();
    config_.dataDir = std::filesystem::temp_directory_path() /
                      ("veldmark-ground-cover-" + std::to_string(::getpid()));
    // The engine sits in an optional because it can only be constructed once config_ holds the
    // data directory.
    engine_.emplace(config_);
    engine_->scenes().loadNow(app::levelSceneName(1));
    engine_->step(1.0f / 60);
    scenery_ = app::buildScenery(engine_->world());
    for (const auto& p : scenery_.pieces)
      if (p.mesh->name == "Ground") ground_ = &p;
    // A fatal failure in SetUp skips the test body, so the tests may dereference ground_ and its
    // cover unchecked.
    ASSERT_NE(ground_, nullptr);
    ASSERT_TRUE(ground_->cover);
  }
  void TearDown() override { std::filesystem::remove_all(config_.dataDir); }

  // The renderer the cover was found on, looked up among the live ones.
  vm::MeshRenderer& box() {
    // Matched by address, not by name; the reference returned is mutable, which lets a test alter
    // the very renderer the cover refers to.
    for (const auto& obj : engine_->world().objects())
      if (auto* r = obj->getComponent<vm::MeshRenderer>(); r == ground_->cover->box) return *r;
    ADD_FAILURE() << "the covering box is gone";
    return *engine_->world().objects().front()->getComponent<vm::MeshRenderer>();
  }

  vm::EngineConfig config_;
  std::optional<vm::Engine> engine_;
  app::Scenery scenery_;
  const app::SceneryPiece* ground_ = nullptr;
};

// Area of the mesh seen from above, counting the triangles whose centroid passes `keep`. A
// triangle that straddles a border therefore counts wholly or not at all.
float areaXZ(const vm::Mesh& m, const std::function<bool(vm::Vec3)>& keep) {
  float area = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const vm::Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                   c = m.positions[m.indices[i + 2]];
    // The cross product's y is twice the signed area on the xz plane: edges (2,0,0) and (0,0,3)
    // give -6, so 3. The absolute value makes winding irrelevant, and an upright triangle adds 0.
    if (keep((a + b + c) / 3.0f)) area += std::abs(glm::cross(b - a, c - a).y) / 2;
  }
  return area;
}

TEST_F(LevelGroundCover, TheSceneGroundBoxCutsItsFootprintOutOfTheGroundUnderIt) {
  const app::SceneryCover& c = *ground_->cover;
  EXPECT_EQ(box().gameObject().name(), "Ground");
  const vm::Mesh& whole = *ground_->mesh;
  const vm::Mesh& around = *c.uncovered;
  EXPECT_GT(c.bounds.max.y, whole.bounds.max.y);
  // Placed from the same box as the whole ground.
  EXPECT_EQ(around.bounds.min, whole.bounds.min);
  EXPECT_EQ(around.bounds.max, whole.bounds.max);
  const auto under = [&](vm::Vec3 p) {
    return p.x > c.bounds.min.x && p.x < c.bounds.max.x && p.z > c.bounds.min.z &&
           p.z < c.bounds.max.z;
  };
  // Exact zero is right here: with no centroid inside the footprint nothing is summed, so no
  // rounding arises.
  EXPECT_EQ(areaXZ(around, under), 0);
  // What is left and the footprint tile the whole ground.
  const vm::Vec3 size = c.bounds.size();
  const float all = areaXZ(whole, [](vm::Vec3) { return true; });
  // The footprint counts in full, so this holds only if it lies wholly within the ground. The
  // tolerance scales with the area: 10 in 1,000,000.
  EXPECT_NEAR(areaXZ(around, [](vm::Vec3) { return true; }) + size.x * size.z, all, all * 1e-5f);
}

TEST_F(LevelGroundCover, TheCoverHoldsOnlyWhileTheBoxIsAsFound) {
  vm::MeshRenderer& r = box();
  ASSERT_TRUE(app::coversAsFound(*ground_->cover, r));
  const vm::Vec3 at = r.transform().position();
  // Each row pairs a change with its undo. The mesh row captures r.mesh while the table is built,
  // before a change runs, so its undo restores the original pointer; the copy has the same
  // geometry but another address.
  const struct {
    const char* change;
    std::function<void()> make, undo;
  } cases[] = {
      {"moved",
       [&] {
         r.transform().setPosition(at + vm::Vec3{0, -1, 0});
       },
       [&] { r.transform().setPosition(at); }},
      {"turned",
       [&] {
         r.transform().setEulerAngles({0, 90, 0});
       },
       [&] {
         // Undoing to zero angles, like undoing to alpha 1 below, relies on the box having started
         // that way.
         r.transform().setEulerAngles({0, 0, 0});
       }},
      {"see-through", [&] { r.ownMaterial().color.a = 0.5f; },
       [&] { r.ownMaterial().color.a = 1; }},
      {"another mesh", [&, mesh = r.mesh] { r.mesh = std::make_shared<vm::Mesh>(*mesh); },
       [&, mesh = r.mesh] { r.mesh = mesh; }},
  };
  // Checking again after each undo proves that the next case starts from the found state and that
  // the cover is not lost for good.
  for (const auto& c : cases) {
    c.make();
    EXPECT_FALSE(app::coversAsFound(*ground_->cover, r)) << c.change;
    c.undo();
    EXPECT_TRUE(app::coversAsFound(*ground_->cover, r)) << "undone: " << c.change;
  }
}

}  // namespace
