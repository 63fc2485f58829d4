/*
 * Samples a stadium-shaped loop into points with a direction of travel, measures such a loop, and
 * turns a list of points into marker objects in the world. The points carry the order: a marker's
 * index in its name is its place in the list.
 */
#include "scenes/builders/TrackMarkers.h"

#include <cmath>
#include <cstdio>

namespace scenes {

std::vector<TrackPoint> stadiumLoop(float straight, float radius, float spacing) {
  const float halfTurn = vm::math::kPi * radius;
  const float total = 2 * straight + 2 * halfTurn;
  // Rounding to a whole number of steps and then stretching the step leaves no odd gap where the
  // loop closes: 800, 222.8 and 25 give about 2999.9 m, 120 points and a step just under 25 m.
  const int count = static_cast<int>(std::lround(total / spacing));
  const float step = total / static_cast<float>(count);
  std::vector<TrackPoint> out;
  out.reserve(static_cast<size_t>(count));
  // Anticlockwise seen from above: north along x = +radius, round the top, south along -radius.
  for (int i = 0; i < count; ++i) {
    float s = step * static_cast<float>(i);
    TrackPoint p;
    if (s < straight) {
      p = {{radius, 0, s}, {0, 0, 1}};
    } else if (s < straight + halfTurn) {
      float a = (s - straight) / radius;  // 0 .. pi
      p = {{radius * std::cos(a), 0, straight + radius * std::sin(a)},
           {-std::sin(a), 0, std::cos(a)}};
    } else if (s < 2 * straight + halfTurn) {
      float d = s - straight - halfTurn;
      p = {{-radius, 0, straight - d}, {0, 0, -1}};
    } else {
      float a = (s - 2 * straight - halfTurn) / radius;
      p = {{-radius * std::cos(a), 0, -radius * std::sin(a)}, {std::sin(a), 0, -std::cos(a)}};
    }
    out.push_back(p);
  }
  return out;
}

float loopLength(const std::vector<TrackPoint>& points) {
  float len = 0;
  // The modulo adds the closing chord. Chords cut the curves' corners, so the sum is slightly
  // under the true arc length.
  for (size_t i = 0; i < points.size(); ++i)
    len += vm::math::distance(points[i].position, points[(i + 1) % points.size()].position);
  return len;
}

vm::GameObject& buildMarkers(vm::World& world, const std::string& rootName,
                             const std::vector<TrackPoint>& points, const std::string& prefix) {
  vm::GameObject& root = world.create(rootName);
  const int digits = points.size() < 1000 ? 3 : points.size() < 10000 ? 4 : 5;
  char name[32];
  for (size_t i = 0; i < points.size(); ++i) {
    std::snprintf(name, sizeof name, "%s%0*zu", prefix.c_str(), digits, i);
    vm::GameObject& m = world.create(name, &root.transform());
    m.transform().setPosition(points[i].position);
    m.transform().setRotation(vm::math::lookRotation(points[i].forward));
  }
  return root;
}

}  // namespace scenes
