#pragma once
// Frame times and draw figures of a run, summed up at its end.
#include <cstddef>
#include <string>
#include <vector>

namespace app {

struct FrameSummary {
  int frames = 0;
  double medianMs = 0;
  double p99Ms = 0;
  double meanDrawCalls = 0;
  double meanTriangles = 0;
  double meanCulled = 0;  // renderers and scenery pieces left out as outside the view
  // Processor time of the whole process (every thread, the rasteriser's too) per frame: on a
  // shared machine it moves less with the load than the frame time does.
  double medianCpuMs = 0;
};

class FrameStats {
 public:
  // Room for this many frames is taken up front, so that adding one allocates nothing.
  explicit FrameStats(std::size_t expectedFrames = 1 << 14) {
    seconds_.reserve(expectedFrames);
    cpuSeconds_.reserve(expectedFrames);
  }
  void add(double frameSeconds, int drawCalls, long triangles, int culled, double cpuSeconds = 0);
  // The process's processor time so far, in seconds: frames are told apart by differences.
  static double cpuNow();
  FrameSummary summary() const;
  // One line: "frames 600, median 4.1 ms, p99 7.9 ms, 42 draw calls, 61234 triangles, 30 culled,
  // cpu 6.2 ms".
  static std::string describe(const FrameSummary& s);
  // One line: "ratio to the bare frame: median 2.70, p99 3.05, cpu 2.41".
  static std::string compare(const FrameSummary& scene, const FrameSummary& bare);

 private:
  std::vector<double> seconds_;
  std::vector<double> cpuSeconds_;
  double drawCalls_ = 0;
  double triangles_ = 0;
  double culled_ = 0;
};

}  // namespace app
