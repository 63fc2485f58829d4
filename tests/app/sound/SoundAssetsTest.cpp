// The committed sounds cover every clip name a level scene or the front end asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/SoundSourceNames.h"

namespace {

const std::filesystem::path kSounds =
    std::filesystem::path(VELDMARK_SOURCE_DIR) / "assets" / "sounds";

std::vector<std::string> expectedClips() {
  std::vector<std::string> names = soundnames::allSources();
  for (const char* effect : {"countdownBeep", "whoosh", "shutter", "door"}) names.push_back(effect);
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
