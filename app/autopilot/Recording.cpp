/*
 * Builds the replay heading: a two-character scene name starting with L, such as "L3", gives
 * "--level 3", and other names give "--scene" with the whole name.
 */
#include "app/autopilot/Recording.h"

namespace app::autopilot {

std::string recordingHeading(const std::string& scene, int fps, std::uint64_t seed) {
  std::string level = scene.size() == 2 && scene[0] == 'L' ? std::string("--level ") + scene[1]
                                                           : "--scene " + scene;
  return "Recorded by veldmark; replay with:\nveldmark sim " + level + " --fps " +
         std::to_string(fps) + " --seed " + std::to_string(seed) + " --input FILE\n";
}

}  // namespace app::autopilot
