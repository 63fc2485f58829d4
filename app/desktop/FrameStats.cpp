#include "app/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

void FrameStats::add(double frameSeconds, int drawCalls, long triangles, int culled) {
  seconds_.push_back(frameSeconds);
  drawCalls_ += drawCalls;
  triangles_ += double(triangles);
  culled_ += culled;
}

FrameSummary FrameStats::summary() const {
  FrameSummary s;
  s.frames = static_cast<int>(seconds_.size());
  if (seconds_.empty()) return s;
  std::vector<double> sorted = seconds_;
  std::sort(sorted.begin(), sorted.end());
  auto rank = [&](double q) {
    const auto i = static_cast<size_t>(std::ceil(q * double(sorted.size()))) - 1;
    return sorted[std::min(i, sorted.size() - 1)] * 1000;
  };
  s.medianMs = rank(0.5);
  s.p99Ms = rank(0.99);
  s.meanDrawCalls = drawCalls_ / double(s.frames);
  s.meanTriangles = triangles_ / double(s.frames);
  s.meanCulled = culled_ / double(s.frames);
  return s;
}

std::string FrameStats::describe(const FrameSummary& s) {
  char line[160];
  std::snprintf(
      line, sizeof line,
      "frames %d, median %.2f ms, p99 %.2f ms, %.0f draw calls, %.0f triangles, %.0f culled",
      s.frames, s.medianMs, s.p99Ms, s.meanDrawCalls, s.meanTriangles, s.meanCulled);
  return line;
}

std::string FrameStats::compare(const FrameSummary& scene, const FrameSummary& bare) {
  if (bare.medianMs <= 0 || bare.p99Ms <= 0) return "ratio to the bare frame: none measured";
  char line[96];
  std::snprintf(line, sizeof line, "ratio to the bare frame: median %.2f, p99 %.2f",
                scene.medianMs / bare.medianMs, scene.p99Ms / bare.p99Ms);
  return line;
}

}  // namespace app
