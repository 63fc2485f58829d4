// The opening show's camera on every line: each shot stands clear of the train, and the glide
// from the last shot back to the driver's seat enters the car through its nose, behind the
// camera, rather than through a side the player would watch it pass through.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "scenes/builders/Registry.h"

namespace {

constexpr float kClearance = 0.5f;  // metres between a shot and the body

// Where the straight path from `from` to `to` first meets the box: the axis (0, 1, 2) whose
// face it crosses and the sign of the motion along it; axis -1 if it never enters.
struct Entry {
  int axis = -1;
  float direction = 0;
};

Entry entryOf(const vm::Bounds& b, const vm::Vec3& from, const vm::Vec3& to) {
  const vm::Vec3 d = to - from;
  float near = 0, far = 1;
  Entry e;
  for (int a = 0; a < 3; ++a) {
    if (d[a] == 0) {
      if (from[a] < b.min[a] || from[a] > b.max[a]) return {};
      continue;
    }
    float t0 = (b.min[a] - from[a]) / d[a], t1 = (b.max[a] - from[a]) / d[a];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > near) {
      near = t0;
      e = {a, d[a]};
    }
    far = std::min(far, t1);
  }
  return near <= far ? e : Entry{};
}

class OpeningShots : public ::testing::TestWithParam<int> {
 protected:
  static vm::EngineConfig config() {
    vm::EngineConfig c;
    c.dataDir = ::testing::TempDir();
    c.headless = true;
    return c;
  }
  vm::Vec3 inBody(const char* name) const {
    vm::GameObject* o = engine.world().findAny(name);
    if (!o) throw std::runtime_error(std::string("no ") + name);
    return body->transform().inverseTransformPoint(o->transform().position());
  }
  mutable vm::Engine engine{config()};
  vm::GameObject* body = nullptr;
};

TEST_P(OpeningShots, StandClearOfTheTrainAndGlideInThroughItsNose) {
  scenes::registerAll();
  engine.scenes().loadNow(GetParam() + 1);
  body = engine.world().findAny("TrainBody");
  ASSERT_NE(body, nullptr);
  vm::Bounds box = body->getComponent<vm::MeshRenderer>()->mesh->bounds;
  vm::Bounds padded{box.min - kClearance, box.max + kClearance};
  for (const char* shot : {"camAnim1", "camAnim2", "camAnim3"})
    EXPECT_FALSE(padded.contains(inBody(shot))) << shot << " is inside the train";

  const vm::Vec3 seat = inBody("camOrignalPos");
  ASSERT_TRUE(box.contains(seat));
  const Entry e = entryOf(box, inBody("camAnim3"), seat);
  EXPECT_EQ(e.axis, 2) << "the glide enters the car through a side, the roof or the floor";
  EXPECT_LT(e.direction, 0) << "the glide enters the car from behind";
}

INSTANTIATE_TEST_SUITE_P(Lines, OpeningShots, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "L" + std::to_string(info.param); });

}  // namespace
