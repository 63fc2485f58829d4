/*
 * Joins three sources into one table with an entry per level: the station rows and level ends the
 * game code uses, and the switch, reset and checkpoint names listed here. levelNames() builds that
 * table on its first call, and knownTags() then filters it down to the keys matched by tag, so a
 * tag added to the game's tables reaches both. Both results are function-local statics, built once
 * even if threads race to the first call, and the references handed out stay valid until the
 * program's static objects are destroyed.
 */
#include "scenes/lines/LineNames.h"

#include "game/GameConstants.h"
#include "game/route/StationTables.h"

namespace scenes::lines {

namespace {

// Switch points, resets, checkpoints and the work stretch of each level; written from
// scenes/lines/gen/tables.py, the rows the line files are generated from.
const std::vector<std::string>& namedOf(int level) {
  // clang-format off
  static const std::vector<std::string> named[game::constants::kLevelCount] = {
    {"AAAAAA (2) trackChange", "BBBBB (0) TrackChange", "BBBBB (8) TrackEndDangerReset2",
     "BBBBBBB (2) TrackChange2", "BBBBBBBB (0) TrackEndDangerReset3",
     "BBBBBBBBBB (3) TrackChange3", "BBBBBBBBBB (6) TrackEndDangerReset4",
     "BBBBBBBBBBBB (9) TrackChange4", "BBBBBBBBBBBBB (2) TrackEndDangerReset5",
     "BBBBBBBBBBBBBBB (3) TrackChange5", "BBBBBBBBBBBBBBB (6) away", "AAAAA (9)",
     "AAAAAAAAAA (4)", "AAAAAA (9) Limit15End", "AAAAAAAAAA (9) ResetWIP", "A (4) Limit60"},
    {"DDDDDDDDDDD (4) TrackChange1", "DDDDDDDDDDD (9) TrackChangeReset1",
     "DDDDDDDDDDDDDDD (6) TrackChange2", "DDDDDDDDDDDDDDDD (1) TrackChangeReset2",
     "DDDDDDDDDDDDDDDDDDD (3) TrackChange3", "DDDDDDDDDDDDDDDDDDD (7) TrackChangeReset3",
     "DDDDDDDDDDDDDDDDDDDD (6) TrackChange4", "DDDDDDDDDDDDDDDDDDDDD (2) TrackChangeReset4",
     "DDDDDDDDDDDDDDDDDDDDDD (9) TrackChange5", "DDDDDDDDDDDDDDDDDDDDDDD (2)", "CCCCCCCCC (9)",
     "CCCCCCCCCCCCC (7)", "CCCCCCCCCC (5) Limit60E", "CCCCCCCCCCCCCC (6)", "C (7)"},
    {"BBBBBBBBBBBBBB (2) changetrackL3", "BBBBBBBBBBBBBB (5) TrackChangeReset1L3",
     "BBBBBBBBBBBBBBBB (0) changetrack2L3", "BBBBBBBBBBBBBBBB (2) TrackChangeReset2L3",
     "BBBBBBBBBBBBBBBBBBBB (0) trackchange3L3", "BBBBBBBBBBBBBBBBBBBB (2) TrackChangeReset3L3",
     "BBBBBBBBBBBBBBBBBBBBBB (9) reset4L3", "AAAAAAA (0) L3", "AAAAAAA (9) L3", "A (9)"},
    {"DDDDDDDDDDDDDDD (2) TrackChange1L4", "DDDDDDDDDDDDDDD (5) ResetTC1",
     "DDDDDDDDDDDDDDDD (7) TrackChange2L4", "DDDDDDDDDDDDDDDDD (0) ResetTC2",
     "EEE (5) TrackChange3L4", "EEE (8) ResetTC3", "EEEEE (2) TrackChange4L4",
     "EEEEE (4) ResetTC4", "EEEEEEEEE (3) TrackChange5L4", "EEEEEEEEE (6) resetc5", "CC (9) L4",
     "CCCCCCCCC (8) L4", "CCC (6) L4", "CCCCCCCCCC (7) 60end L4", "CC (7) STL4", "C (8) 60End"},
};
  // clang-format on
  return named[level - 1];
}

// Copies the key into a string of its own; every match kind other than Tag ends up as a match by
// object name.
StationKey keyOf(const game::TriggerKey& k) {
  return {std::string(k.key), k.by == game::TriggerKey::By::Tag};
}

}  // namespace

// The stations and level ends are the ones the route controller and the announcements compare
// against.
const std::vector<LevelNames>& levelNames() {
  static const std::vector<LevelNames> table = [] {
    std::vector<LevelNames> t;
    for (int i = 0; i < game::constants::kLevelCount; ++i) {
      // This reference holds only until the next emplace_back, which may move the elements, so it
      // is taken afresh on each pass.
      LevelNames& level = t.emplace_back();
      // Levels count from 1 and the arrays from 0: i = 0 gives level 1, and namedOf(1) reads row 0
      // again. It must be set before the namedOf call below, which reads it.
      level.level = i + 1;
      for (const game::route::StationRow& row : game::route::kLineStations[i])
        level.stations.push_back({std::string(row.volume), row.match == game::route::Match::Tag});
      level.end = keyOf(game::constants::kLevelEnds[i]);
      level.named = namedOf(level.level);
    }
    return t;
  }();
  return table;
}

const std::vector<std::string>& knownTags() {
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> t;
    for (const LevelNames& level : levelNames()) {
      // Tags come out level by level, stations before the level end, and a tag that occurs twice
      // is listed twice.
      for (const StationKey& s : level.stations)
        if (s.byTag) t.push_back(s.key);
      if (level.end.byTag) t.push_back(level.end.key);
    }
    return t;
  }();
  return tags;
}

}  // namespace scenes::lines
