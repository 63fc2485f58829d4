#pragma once
// The names and tags each level's components compare against, which its line file must carry
// exactly once.
#include <string>
#include <vector>

namespace scenes::lines {

struct StationKey {
  std::string key;  // tag or object name of the station's volume
  bool byTag = false;
};

struct LevelNames {
  int level = 1;
  std::vector<StationKey> stations;  // line order
  StationKey end;                    // the level-end volume
  std::vector<std::string> named;    // switch points, resets, checkpoints, work stretch
};

const std::vector<LevelNames>& levelNames();

// Tags a line file may give (stations compared by tag, the level end of L1).
const std::vector<std::string>& knownTags();

}  // namespace scenes::lines
