// The scenes' clip table against the generated files' own lengths, so that a headless source
// stops playing when the desktop's does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "scenes/builders/SoundClips.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSounds = fs::path(VELDMARK_SOURCE_DIR) / "assets" / "sounds";

std::map<std::string, double> listedLengths() {
  std::map<std::string, double> listed;
  std::ifstream tsv(kSounds / "clips.tsv");
  for (std::string line; std::getline(tsv, line);) {
    std::istringstream fields(line);
    std::string name;
    double seconds = 0;
    if (!line.empty() && line[0] != '#' && fields >> name >> seconds) listed[name] = seconds;
  }
  return listed;
}

// The levels', the menu's and the selection's clips alike: a clip without its file would play
// silence on the desktop.
TEST(SoundClipLengths, EveryClipIsAGeneratedFileOfItsListedLength) {
  const auto listed = listedLengths();
  ASSERT_FALSE(listed.empty()) << "clips.tsv";
  for (auto table :
       {scenes::levelSoundClips(), scenes::menuSoundClips(), scenes::selectSoundClips()})
    for (const scenes::SoundClipEntry& s : table) {
      SCOPED_TRACE(s.name);
      const std::string clip = s.clipName();
      EXPECT_TRUE(fs::is_regular_file(kSounds / (clip + ".ogg"))) << clip;
      auto it = listed.find(clip);
      ASSERT_NE(it, listed.end()) << clip;
      EXPECT_NEAR(s.length, it->second, 1e-5);
    }
}

}  // namespace
