#pragma once
// Frame times and draw figures of a run, summed up at its end.
#include <string>
#include <vector>

namespace app {

struct FrameSummary {
  int frames = 0;
  double medianMs = 0;
  double p99Ms = 0;
  double meanDrawCalls = 0;
  double meanTriangles = 0;
};

class FrameStats {
 public:
  void add(double frameSeconds, int drawCalls, long triangles);
  FrameSummary summary() const;
  // One line: "frames 600, median 4.1 ms, p99 7.9 ms, 42 draw calls, 61234 triangles".
  static std::string describe(const FrameSummary& s);

 private:
  std::vector<double> seconds_;
  double drawCalls_ = 0;
  double triangles_ = 0;
};

}  // namespace app
