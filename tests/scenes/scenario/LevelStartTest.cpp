// A level scene loaded after a run that ended inside a 30 km/h zone, with the second train
// moving and a station approach on: the limit sign starts again at 60, in green.
#include <gtest/gtest.h>

#include "LevelRun.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/speed/SpeedLimit.h"
#include "scenes/builders/Names.h"

namespace {

using game::SpeedLimit;
using scenario::LevelRun;

TEST(LevelStart, TheLimitSignStartsAtSixtyWhateverTheLastRunLeft) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    LevelRun::Options o;
    o.beforeLoad = [](vm::Engine&) {
      SpeedLimit::maxCount = 30;
      SpeedLimit::isLimit5 = true;
      SpeedLimit::isTrainCol = true;
    };
    LevelRun run(level, o);
    const auto& limits = *run.findAny(scenes::names::kTrainCamera)->getComponent<SpeedLimit>();
    EXPECT_EQ(60, SpeedLimit::maxCount);
    EXPECT_EQ("60", limits.speedLimit->text);
    EXPECT_EQ(vm::Color::green(), limits.speedLimit->color);
    EXPECT_FALSE(SpeedLimit::isLimit5);
    EXPECT_FALSE(SpeedLimit::isTrainCol);
  }
}

}  // namespace
