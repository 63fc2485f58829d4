/*
 * Holds the expected contents of levels 1 to 4 as constant data, with a single accessor to reach
 * them. Each level is one record that owns its station rows and its lists of object names, and a
 * caller gets the whole set by const reference, picks a level and walks its lists. Nothing changes
 * after the first call, so callers share no mutable state. The order inside the station and switch
 * lists is itself part of the data.
 */
#pragma once
// What each level must hold, written out from the game's design tables: the station volumes
// in line order with the name shown and the placeholder and heading of the model put there,
// the switch points, the danger-target resets, the work-stretch resets and the level end.
#include <string>
#include <vector>

namespace levels_test {

// One stop on a level's line. The rows are filled by position, so adding or moving a field here
// shifts the meaning of every row in the table below. Text fields are plain pointers to string
// literals: they need no freeing, but == on two of them compares addresses, so compare through
// std::string or strcmp.
struct StationRow {
  // Spelling follows no single pattern, as NexLarkvaneTr beside NextNorthelmTr shows, so a key
  // cannot be built from the station name and has to be kept letter for letter.
  const char* key;  // tag or name of the station's volume
  // Tells which of the two meanings key has. Level 1 mixes both: its first eleven rows, Brellow to
  // KestrowRoad, are tags and its last five are names. Levels 2 to 4 use names throughout.
  bool byTag;
  // Every level opens with its one 'C' row and has one 'D' row, which comes before its 'B' rows.
  // In level 3, VeldmarkCity is 'D', the next four stations are 'B', and 'A' resumes at FNRoad.
  char kind;  // 'A' overground, 'B' underground, 'C' first, 'D' first underground
  // Not a unique identifier across levels: Junivale Cross is shown for both JunivalePurple and
  // JunivaleGreen. Punctuation and spacing also vary by level, as in F.N. Road in level 1 and FN
  // Road in level 3.
  const char* name;
  // Empty for kinds 'C' and 'D'. Levels 3 and 4 end these names with the level digit, so Elmarch
  // in level 1 becomes Elmarch3 in level 3.
  const char* placeholder;  // kinds A and B
  // In degrees and not normalised: values run from -179.85 to 351.2609, so -75.27 and 284.73 would
  // mean the same heading and a comparison has to allow for full turns. Levels 3 and 4 run the
  // lines of 1 and 2 backwards, which turns headings by about 180: Elmarch is 283.14 in level 1
  // and 103.14 in level 3. For 'C' and 'D' the 0 is only a filler.
  float yaw;                // kinds A and B
};

// Everything expected of one level. It is also filled by position, and the three string lists sit
// side by side with the same type, so swapping two of them would still compile.
struct LevelTable {
  int level;
  // Only level 2 leaves this empty, so test for the empty string before using it as a name.
  const char* undergroundModel;  // empty: looked up by the scene's own reference
  std::vector<StationRow> stations;
  std::vector<std::string> switches;  // in the order the train meets them
  // Not paired by index with switches: level 1 has six switches and four resets, while level 3 has
  // three of each.
  std::vector<std::string> resets;
  // The names include their spaces and bracketed numbers, as in "CCCCCCCCCC (5) Limit60E", and the
  // length varies: level 3 has one entry, the others two.
  std::vector<std::string> workResets;
  const char* end;
  // True for level 1 alone, where end is a tag; in the other levels end is an object name.
  bool endByTag;
};

// Gives the levels in ascending order, so level n sits at index n - 1; level 3, for example, is at
// index 2. The result is const and shared, so a caller that needs a variant must copy it first.
inline const std::vector<LevelTable>& levelTables() {
  // Built once, on the first call, and initialised safely even if threads make that call together.
  // Because the function is inline, every source file that includes this header sees the same
  // object.
  static const std::vector<LevelTable> t = {
      {1,
       "UnderGroundStation",
       {{"Brellow", true, 'C', "Brellow Vale", "", 0},
        {"Corrin", true, 'A', "Corrindel Town", "Corrindeltown", 268.17f},
        {"Dunvasse", true, 'A', "Dunvasse", "Dunvasse", 223.55f},
        {"Elmarch", true, 'A', "Elmarch", "Elmarch", 283.14f},
        {"FNRoad", true, 'A', "F.N. Road", "FNRoad", -75.27f},
        {"Glenvarro", true, 'D', "Glenvarro Park", "", 0},
        {"HarthHollow", true, 'B', "Harth Hollow", "HarthHollow", -128.2155f},
        {"Ivorsend", true, 'B', "Ivorsende Square", "Ivorsend", 244.9015f},
        {"JunivalePurple", true, 'B', "Junivale Cross", "JunivalePurple", 275.1835f},
        {"VeldmarkCity", true, 'B', "Veldmark Central", "VeldmarkCity", 268.6825f},
        {"KestrowRoad", true, 'A', "Kestrow Road", "KestrowRoad", 267.25f},
        {"NexLarkvaneTr", false, 'A', "Larkvane", "Larkvane", 269.29f},
        {"NextMillvarnTownTr", false, 'A', "Millvarn Town", "MillvarnTown", 199.55f},
        {"NextNorthelmTr", false, 'A', "Northelm", "Northelm", 200.5f},
        {"NextOakvessenTownTr", false, 'A', "Oakvessen Town", "OakvessenTown", 165.6f},
        {"NextPellmarchRoadTr", false, 'A', "Pellmarch Road", "PellmarchRoad", 239.5296f}},
       {"AAAAAA (2) trackChange", "BBBBB (0) TrackChange", "BBBBBBB (2) TrackChange2",
        "BBBBBBBBBB (3) TrackChange3", "BBBBBBBBBBBB (9) TrackChange4",
        "BBBBBBBBBBBBBBB (3) TrackChange5"},
       {"BBBBB (8) TrackEndDangerReset2", "BBBBBBBB (0) TrackEndDangerReset3",
        "BBBBBBBBBB (6) TrackEndDangerReset4", "BBBBBBBBBBBBB (2) TrackEndDangerReset5"},
       {"AAAAAA (9) Limit15End", "AAAAAAAAAA (9) ResetWIP"},
       "Level1End",
       true},
      {2,
       "",
       {{"C (2)", false, 'C', "H.W Town", "", 0},
        {"NextHollinbeckTr", false, 'A', "Hollinbeck", "Hollinbeck", 6.117f},
        {"NextGannetsideTr", false, 'A', "GS Road", "Gannetside", -0.17f},
        {"NextFernhalTownTr", false, 'A', "Fernhal Town", "FernhalTown", 0.35f},
        {"NextSouthEndCircleTr", false, 'A', "South End Circle", "SouthEndCircle", -0.48f},
        {"NextElderholtTr", false, 'A', "Elderholt", "Elderholt", 0.15f},
        {"NextNationalCollegeTr", false, 'A', "National College", "NationalCollege", -0.4f},
        {"NextZTMarketTr", false, 'D', "Z T Market", "", 0},
        {"NextDrumvanTr", false, 'B', "Drumvane", "Drumvan", 343.75f},
        {"NextJunivaleGreenTr", false, 'B', "Junivale Cross", "JunivaleGreen", -7.35199f},
        {"NextCalderbyRoadTr", false, 'A', "Calderby Road", "CalderbyRoad", 325.3033f},
        {"NextBexmoorTr", false, 'A', "Bexmoor", "Bexmoor", 276.5f},
        {"NextAlderwyRoadTr", false, 'A', "Alderwyn Road", "AlderwyRoad", 286.78f},
        {"NextZennortownTr", false, 'A', "Zennor Town", "Zennortown", 351.2609f},
        {"NextYarrowbyTr", false, 'A', "Yarrowby", "Yarrowby", 10.5f},
        {"NextWexleyFactoryTr", false, 'A', "Wexley Factory", "WexleyFactory", 345.99f},
        {"NextVantholmTr", false, 'A', "Vantholm", "Vantholm", 298.87f},
        {"NextVTHIndustryTr", false, 'A', "Umbervale", "VTHIndustry", 300.5133f},
        {"NextTavistrandTr", false, 'A', "Tavistrand", "Tavistrand", 302.7241f},
        {"NextTavistrandIndustryTr", false, 'A', "Tavistrand Industry", "TavistrandIndustry",
         299.2367f},
        {"NextSaltmereTr", false, 'A', "Saltmere", "Saltmere", 299.65f},
        {"NextRosswickTr", false, 'A', "Rosswick", "Rosswick", 285.6157f},
        {"NextQuenvaleTr", false, 'A', "Quenvale", "Quenvale", 291.0179f}},
       {"DDDDDDDDDDD (4) TrackChange1", "DDDDDDDDDDDDDDD (6) TrackChange2",
        "DDDDDDDDDDDDDDDDDDD (3) TrackChange3", "DDDDDDDDDDDDDDDDDDDD (6) TrackChange4",
        "DDDDDDDDDDDDDDDDDDDDDD (9) TrackChange5"},
       {"DDDDDDDDDDD (9) TrackChangeReset1", "DDDDDDDDDDDDDDDD (1) TrackChangeReset2",
        "DDDDDDDDDDDDDDDDDDD (7) TrackChangeReset3", "DDDDDDDDDDDDDDDDDDDDD (2) TrackChangeReset4"},
       {"CCCCCCCCCC (5) Limit60E", "CCCCCCCCCCCCCC (6)"},
       "EEEEEEEEEE (3) Level2End",
       false},
      {3,
       "UnderGroundStationCityRailwayStation",
       {{"NextOakvessenTownTr3", false, 'C', "Oakvessen Town", "", 0},
        {"NextNorthelmTr3", false, 'A', "Northelm", "Northelm3", 20.63f},
        {"NextMillvarnTownTr3", false, 'A', "Millvarn Town", "MillvarnTown3", 19.55f},
        {"NexLarkvaneTr3", false, 'A', "Larkvane", "Larkvane3", 89.29f},
        {"NexKestrowRoadTr3", false, 'A', "Kestrow Road", "KestrowRoad3", 87.25f},
        {"NextVeldmarkCityTr3", false, 'D', "Veldmark Central", "", 0},
        {"NextJunivalePurpleTr3", false, 'B', "Junivale Cross", "JunivalePurple3", 95.1835f},
        {"NextIvorsendTr3", false, 'B', "Ivorsende Square", "Ivorsend3", 64.9015f},
        {"NextHarthTr3", false, 'B', "Harth Hollow", "HarthHollow3", 51.80153f},
        {"NextGlenvarroParkTr3", false, 'B', "Glenvarro Park", "GlenvarroPark3", 99.8245f},
        {"NextFNRoadTr3", false, 'A', "FN Road", "FNRoad3", 104.73f},
        {"NextElmarchTr3", false, 'A', "Elmarch", "Elmarch3", 103.14f},
        {"NextDunvasseTr3", false, 'A', "Dunvasse", "Dunvasse3", 44.08913f},
        {"NextCorrindelTr3", false, 'A', "Corrindel Town", "Corrindeltown3", 88.198f},
        {"NextBrellowTr3", false, 'A', "Brellow Vale", "Brellow3", 66.85f},
        {"NextAshvarnTr3", false, 'A', "Ashvarnel", "Ashvarn3", 73.8456f}},
       {"BBBBBBBBBBBBBB (2) changetrackL3", "BBBBBBBBBBBBBBBB (0) changetrack2L3",
        "BBBBBBBBBBBBBBBBBBBB (0) trackchange3L3"},
       {"BBBBBBBBBBBBBB (5) TrackChangeReset1L3", "BBBBBBBBBBBBBBBB (2) TrackChangeReset2L3",
        "BBBBBBBBBBBBBBBBBBBB (2) TrackChangeReset3L3"},
       {"AAAAAAA (9) L3"},
       "BBBBBBBBBBBBBBBBBBBBBBB (8) Level3 Completed",
       false},
      {4,
       "UnderGroundStationJunivaleGreen4",
       {{"NextRosswickTr4", false, 'C', "Rosswick", "", 0},
        {"NextSaltmereTr4", false, 'A', "Saltmere", "Saltmere4", 119.65f},
        {"NextTavistrandIndustryTr4", false, 'A', "Tavistrand Industry", "TavistrandIndustry4",
         119.2367f},
        {"NextTavistrandTr4", false, 'A', "Tavistrand", "Tavistrand4", 122.7241f},
        {"NextVTHIndustryTr4", false, 'A', "Umbervale", "VTHIndustry4", 120.5133f},
        {"NextVantholmTr4", false, 'A', "Vantholm", "Vantholm4", 118.87f},
        {"NextWexleyFactoryTr4", false, 'A', "Wexley Factory", "WexleyFactory4", 164.75f},
        {"NextYarrowbyTr4", false, 'A', "Yarrowby", "Yarrowby4", -169.5f},
        {"NextZennortownTr4", false, 'A', "Zennor Town", "Zennortown4", 171.2609f},
        {"NextAlderwyRoadTr4", false, 'A', "Alderwyn Road", "AlderwyRoad4", 106.78f},
        {"NextBexmoorTr4", false, 'A', "Bexmoor", "Bexmoor4", 96.5f},
        {"NextCalderbyRoadTr4", false, 'A', "Calderby Road", "CalderbyRoad4", 145.3033f},
        {"NextJunivaleGreenTr4", false, 'D', "Junivale Cross", "", 0},
        {"NextDrumvanTr4", false, 'B', "Drumvane", "Drumvan4", 163.75f},
        {"NextZTMarketTr4", false, 'B', "ZT Market", "ZTMarket4", -179.451f},
        {"NextNationalCollegeTr4", false, 'A', "National College", "NationalCollege4", 179.5097f},
        {"NextElderholtTr4", false, 'A', "Elderholt", "Elderholt4", -179.85f},
        {"NextSouthEndCircleTr4", false, 'A', "SouthEnd Circle", "SouthEndCircle4", 179.52f},
        {"NextFernhalTownTr4", false, 'A', "Fernhal Town", "FernhalTown4", 180.35f},
        {"NextGannetsideTr4", false, 'A', "GS Road", "Gannetside4", 179.83f},
        {"NextHollinbeckTr4", false, 'A', "Hollinbeck", "Hollinbeck4", 186.21f},
        {"NextHWTownTr4", false, 'A', "HW Town", "HWTown4", 177.63f},
        {"NextIslavernTr4", false, 'A', "Islavern", "Islavern4", 222.55f}},
       {"DDDDDDDDDDDDDDD (2) TrackChange1L4", "DDDDDDDDDDDDDDDD (7) TrackChange2L4",
        "EEE (5) TrackChange3L4", "EEEEE (2) TrackChange4L4", "EEEEEEEEE (3) TrackChange5L4"},
       {"DDDDDDDDDDDDDDD (5) ResetTC1", "DDDDDDDDDDDDDDDDD (0) ResetTC2", "EEE (8) ResetTC3",
        "EEEEE (4) ResetTC4"},
       {"CCC (6) L4", "CCCCCCCCCC (7) 60end L4"},
       "EEEEEEEEEEE (5) L4 Completed",
       false},
  };
  // Returning a reference is valid because the table is static and outlives the call; it stays
  // usable until static objects are destroyed at program exit.
  return t;
}

}  // namespace levels_test
