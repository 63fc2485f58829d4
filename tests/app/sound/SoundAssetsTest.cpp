// The committed sounds cover every clip name a level scene or the front end asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSounds =
    std::filesystem::path(VELDMARK_SOURCE_DIR) / "assets" / "sounds";

std::vector<std::string> expectedClips() {
  std::vector<std::string> names = {"NextStationEnglish",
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
                                    "horn",
                                    "countdownBeep",
                                    "whoosh",
                                    "shutter",
                                    "door"};
  for (const char* list : {"standAway", "MindGap", "plzStandAway", "GameOverSounds", "TimeupSounds",
                           "levelCompleteSounds"})
    for (int i = 0; i < 2; ++i) names.push_back(list + std::to_string(i));
  return names;
}

}  // namespace

TEST(SoundAssets, EveryClipIsThereAsOggVorbisWithItsLengthListed) {
  std::map<std::string, float> listed;
  std::ifstream tsv(kSounds / "clips.tsv");
  ASSERT_TRUE(tsv) << "clips.tsv";
  for (std::string line; std::getline(tsv, line);) {
    std::istringstream fields(line);
    std::string name;
    float seconds = 0;
    if (!line.empty() && line[0] != '#' && fields >> name >> seconds) listed[name] = seconds;
  }
  for (const std::string& name : expectedClips()) {
    SCOPED_TRACE(name);
    std::ifstream ogg(kSounds / (name + ".ogg"), std::ios::binary);
    char magic[4] = {};
    ogg.read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), "OggS");
    ASSERT_TRUE(listed.count(name));
    EXPECT_GT(listed[name], 0.1f);
  }
  // Spoken lead-ins leave room for the station clip that follows 1.6 s after them.
  EXPECT_LT(listed["NextStationEnglish"], 1.6f);
  EXPECT_LT(listed["NextStationVeldic"], 1.6f);
}
