// What a driver sees coming on each line: a sign ahead of every switch point on the side its
// siding leaves, the siding laid to a buffer stop at its dead end, and the line's end a
// terminus: the completion volume just past the last platform, a buffer stop where the track
// ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "scenes/builders/Registry.h"
#include "scenes/builders/Sidings.h"
#include "scenes/lines/LineFile.h"

namespace {

namespace lines = scenes::lines;

class Sidings : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    vm::EngineConfig c;
    c.dataDir = ::testing::TempDir();
    c.headless = true;
    engine = std::make_unique<vm::Engine>(c);
    scenes::registerAll();
    engine->scenes().loadNow(GetParam() + 1);
    line = lines::loadBuiltinLine(GetParam());
  }
  vm::Vec3 at(const std::string& name) const {
    vm::GameObject* o = engine->world().findAny(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->transform().position() : vm::Vec3{1e9f};
  }
  std::unique_ptr<vm::Engine> engine;
  lines::Line line;
};

TEST_P(Sidings, EverySwitchPointIsSignedAndItsSidingEndsAtABufferStop) {
  ASSERT_FALSE(line.switches.empty());
  for (size_t i = 0; i < line.switches.size(); ++i) {
    const lines::SwitchPoint& s = line.switches[i];
    const std::string id = std::to_string(i);
    SCOPED_TRACE(s.name);
    EXPECT_LT(vm::math::distance(at("SidingEnd" + id), s.side.deadEnd.position), 1e-3f);
    ASSERT_NE(engine->world().findAny("Siding" + id), nullptr);
    EXPECT_GT(engine->world().findAny("Siding" + id)->transform().childCount(), 0);

    // Beside the track ahead of the point, on the siding's side of it.
    const lines::TrackPoint ahead =
        lines::pointAt(line.track, s.chainage - scenes::kSwitchSignAhead);
    const vm::Vec3 off = at("SwitchSign" + id) - ahead.position;
    const vm::Vec3 right{ahead.forward.z, 0, -ahead.forward.x};
    EXPECT_NEAR(3.2f * static_cast<float>(s.side.side), glm::dot(off, right), 0.01f);
    EXPECT_NEAR(0, glm::dot(off, ahead.forward), 0.01f);
  }
}

TEST_P(Sidings, TheLineEndsAtItsLastPlatformWithABufferStopBeyond) {
  const lines::TrackPoint end = lines::pointAt(line.track, line.track.length());
  EXPECT_LT(vm::math::distance(at("Terminus"), end.position), 1e-3f);
  const float pastLastStop = line.end.chainage - line.stations.back().stopChainage;
  EXPECT_GT(pastLastStop, 20) << "the train leaves the platform first";
  EXPECT_LT(pastLastStop, 80) << "no run into open country after the last stop";
  EXPECT_GT(line.track.length() - line.end.chainage, 50) << "room to stop before the buffer";
}

INSTANTIATE_TEST_SUITE_P(Levels, Sidings, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "L" + std::to_string(info.param); });

}  // namespace
