/*
 * Gathers one sample per frame and reduces them when a run ends. add() appends the frame and
 * processor times and sums the draw figures, summary() turns these into medians, a 99th percentile
 * and means, and describe() and compare() print summaries. Times are kept in seconds and become
 * milliseconds only in the summary.
 */
#include "app/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace app {

namespace {

// The value at rank q (0..1] of `v`, in milliseconds; `v` is sorted in place.
double rankMs(std::vector<double>& v, double q) {
  // Nearest rank, without interpolation: of 10 values, q 0.5 gives index 4 and q 0.99 gives index
  // 9, the largest. `v` must not be empty, since size() - 1 would wrap; summary() returns before
  // that.
  std::sort(v.begin(), v.end());
  const auto i = static_cast<size_t>(std::ceil(q * double(v.size()))) - 1;
  return v[std::min(i, v.size() - 1)] * 1000;
}

}  // namespace

double FrameStats::cpuNow() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void FrameStats::add(double frameSeconds, int drawCalls, long triangles, int culled,
                     double cpuSeconds) {
  seconds_.push_back(frameSeconds);
  cpuSeconds_.push_back(cpuSeconds);
  drawCalls_ += drawCalls;
  triangles_ += double(triangles);
  culled_ += culled;
}

FrameSummary FrameStats::summary() const {
  FrameSummary s;
  s.frames = static_cast<int>(seconds_.size());
  if (seconds_.empty()) return s;
  // Ranking sorts in place, so it works on a copy and the samples stay in frame order.
  std::vector<double> sorted = seconds_;
  s.medianMs = rankMs(sorted, 0.5);
  s.p99Ms = rankMs(sorted, 0.99);
  sorted = cpuSeconds_;
  s.medianCpuMs = rankMs(sorted, 0.5);
  s.meanDrawCalls = drawCalls_ / double(s.frames);
  s.meanTriangles = triangles_ / double(s.frames);
  s.meanCulled = culled_ / double(s.frames);
  return s;
}

std::string FrameStats::describe(const FrameSummary& s) {
  char line[192];
  std::snprintf(
      line, sizeof line,
      "frames %d, median %.2f ms, p99 %.2f ms, %.0f draw calls, %.0f triangles, %.0f culled, "
      "cpu %.2f ms",
      s.frames, s.medianMs, s.p99Ms, s.meanDrawCalls, s.meanTriangles, s.meanCulled, s.medianCpuMs);
  return line;
}

std::string FrameStats::compare(const FrameSummary& scene, const FrameSummary& bare) {
  // A summary of no frames has zero medians, which must not become divisors.
  if (bare.medianMs <= 0 || bare.p99Ms <= 0) return "ratio to the bare frame: none measured";
  char line[112];
  std::snprintf(line, sizeof line, "ratio to the bare frame: median %.2f, p99 %.2f, cpu %.2f",
                scene.medianMs / bare.medianMs, scene.p99Ms / bare.p99Ms,
                bare.medianCpuMs > 0 ? scene.medianCpuMs / bare.medianCpuMs : 0.0);
  return line;
}

}  // namespace app
