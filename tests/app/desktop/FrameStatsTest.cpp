#include <gtest/gtest.h>

#include "app/desktop/FrameStats.h"

using app::FrameStats;

// The median and the 99th percentile are ranks of the frames as they came, whatever their order;
// the processor time has its own median.
TEST(FrameStats, RanksFramesAndComparesWithTheBareFrame) {
  FrameStats scene;
  for (int i = 100; i >= 1; --i) scene.add(i / 1000.0, 20, 1000, 5, (201 - i) / 1000.0);
  const app::FrameSummary s = scene.summary();
  EXPECT_EQ(s.frames, 100);
  EXPECT_DOUBLE_EQ(s.medianMs, 50);
  EXPECT_DOUBLE_EQ(s.p99Ms, 99);
  EXPECT_DOUBLE_EQ(s.medianCpuMs, 150);
  EXPECT_DOUBLE_EQ(s.meanDrawCalls, 20);

  FrameStats bare;
  for (int i = 0; i < 3; ++i) bare.add(0.025, 1, 1, 0, 0.05);
  EXPECT_EQ(FrameStats::compare(s, bare.summary()),
            "ratio to the bare frame: median 2.00, p99 3.96, cpu 3.00");
  EXPECT_EQ(FrameStats::describe(bare.summary()),
            "frames 3, median 25.00 ms, p99 25.00 ms, 1 draw calls, 1 triangles, 0 culled, "
            "cpu 50.00 ms");
  EXPECT_EQ(FrameStats::compare(s, FrameStats().summary()),
            "ratio to the bare frame: none measured");
}
