/*
 * Runs each line file through the game's own loader and counts a load without a LineError as a
 * pass.
 */
#include "app/headless/CheckLines.h"

#include "game/GameConstants.h"
#include "scenes/lines/LineFile.h"

namespace app {

int checkLines(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  std::vector<std::string> paths = files;
  // An empty list stands for the built-in lines, numbered from 1.
  if (paths.empty())
    for (int level = 1; level <= game::constants::kLevelCount; ++level)
      paths.push_back(scenes::lines::builtinLinePath(level).string());
  int problems = 0;
  for (const std::string& path : paths) {
    // The catch sits inside the loop so that one bad file does not keep the rest from being
    // checked.
    try {
      scenes::lines::Line line = scenes::lines::loadLine(path);
      out << path << ": ok (" << line.stations.size() << " stations, " << line.volumes.size()
          << " volumes)\n";
    } catch (const scenes::lines::LineError& e) {
      err << e.what() << "\n";
      ++problems;
    }
  }
  return problems ? 2 : 0;
}

}  // namespace app
