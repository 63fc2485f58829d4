/*
 * Spells out the object names that a test can expect below a level's "Sounds" object. allSources()
 * copies the single names as they stand and then expands each list name with the indices from 0 up
 * to kClipsPerList, which gives 48 + 6 * 2 = 60 names. The names are plain text that the compiler
 * cannot compare with the component's fields, so a renamed field or source has to be changed here
 * by hand. Everything is inline, so several test sources can include the header and still share
 * one copy of each table.
 */
#pragma once
// The sound sources a level scene holds under "Sounds", one per sound field of the announcement
// component: the single sources by their field names, each list's clips as the list's name and
// an index.
#include <string>
#include <vector>

namespace soundnames {

// The 4 at the end of names such as "Islavern4" belongs to the name itself and is not a clip
// index, so these entries are used unchanged.
inline const std::vector<std::string> kSingleSources = {"NextStationEnglish",
                                                        "NextStationVeldic",
                                                        "ashvarn",
                                                        "brellow",
                                                        "corrin",
                                                        "dunvasse",
                                                        "elmarch",
                                                        "FNRoad",
                                                        "Glenvarro",
                                                        "HarthHollow",
                                                        "Ivorsendia",
                                                        "JunivalePurple",
                                                        "VeldmarkCity",
                                                        "KestrowRoad",
                                                        "Larkvane",
                                                        "MillvarnTown",
                                                        "Northelm",
                                                        "OakvessenTown",
                                                        "PellmarchRoad",
                                                        "vacate",
                                                        "trainAmbience",
                                                        "stationAmb",
                                                        "TunnelAmb",
                                                        "Islavern4",
                                                        "HWTown4",
                                                        "Hollinbeck4",
                                                        "Gannetside4",
                                                        "FernhalTown4",
                                                        "SouthEndCircle4",
                                                        "Elderholt4",
                                                        "NationalCollege4",
                                                        "ZTMarket4",
                                                        "Drumvan4",
                                                        "JunivaleGreen4",
                                                        "CalderbyRoad4",
                                                        "Bexmoor4",
                                                        "AlderwyRoad4",
                                                        "Zennortown4",
                                                        "Yarrowby4",
                                                        "WexleyFactory4",
                                                        "Vantholm4",
                                                        "VTHIndustry4",
                                                        "Tavistrand4",
                                                        "TavistrandIndustry4",
                                                        "Saltmere4",
                                                        "Rosswyck4",
                                                        "Quenvale4",
                                                        "horn"};
// These are stems and not source names: no source is called just "MindGap", only "MindGap0" and
// "MindGap1".
inline const std::vector<std::string> kSourceLists = {"standAway",    "MindGap",
                                                      "plzStandAway", "GameOverSounds",
                                                      "TimeupSounds", "levelCompleteSounds"};
// One count for all the lists. If a single list grew to three clips, this constant could not
// express it, and raising it would add a third name to each of the other lists too.
inline constexpr int kClipsPerList = 2;

// The singles, then every list's clips.
inline std::vector<std::string> allSources() {
  // Starts from a copy, so the shared table stays as it is. The order is fixed, singles first and
  // then list by list with rising index: "standAway0", "standAway1", "MindGap0" and so on, ending
  // with "levelCompleteSounds1".
  std::vector<std::string> out = kSingleSources;
  for (const std::string& list : kSourceLists)
    for (int i = 0; i < kClipsPerList; ++i) out.push_back(list + std::to_string(i));
  return out;
}

}  // namespace soundnames
