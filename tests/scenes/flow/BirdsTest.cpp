// The birds over the start of each line fly their curves.
#include "FlowFixture.h"

using namespace flow_test;

namespace {

TEST_F(Flow, BirdsFlyOverTheStartOfEveryLine) {
  for (const char* level : {"L1", "L2", "L3", "L4"}) {
    SCOPED_TRACE(level);
    load(level);
    frames(1);
    const vm::Vec3 flock = obj("BirdFlock")->transform().position();
    const vm::Vec3 gull = obj("Gull")->transform().position();
    seconds(3);
    EXPECT_GT(vm::math::distance(obj("BirdFlock")->transform().position(), flock), 5);
    EXPECT_GT(vm::math::distance(obj("Gull")->transform().position(), gull), 20);
    // High over the track.
    const vm::Vec3 start = obj("BirdPath")->transform().position();
    EXPECT_GT(obj("BirdFlock")->transform().position().y - start.y, 5);
  }
}

}  // namespace
