/*
 * Holds the fixed sound tables of the level, menu and selection scenes and hands them out as
 * spans. The tables are compile-time constants with static storage, so the spans and the pointers
 * from findSoundClip stay valid for the whole run and nobody has to free them. A lookup by name
 * goes through the same three spans, so a row added to a table is found without further changes.
 */
#include "scenes/builders/SoundClips.h"

#include <array>

namespace scenes {

namespace {

// Short names for the groups, to keep each table row on one line.
constexpr SoundGroup M = SoundGroup::Music, S = SoundGroup::Station, T = SoundGroup::Train;

// A level scene: the sound controller's fields in their declaration order, then the door,
// the opening show and the speed camera. Lengths are the generated files' own, as
// assets/sounds/clips.tsv lists them (a test holds the two together).
constexpr SoundClipEntry kLevel[] = {
    {"NextStationEnglish", 1.307347f, false, M},
    {"NextStationVeldic", 1.402222f, false, M},
    {"ashvarn", 0.895329f, false, M},
    {"brellow", 1.064172f, false, M},
    {"corrin", 1.186168f, false, M},
    {"dunvasse", 0.764762f, false, M},
    {"elmarch", 0.696236f, false, M},
    {"FNRoad", 1.525034f, false, M},
    {"Glenvarro", 1.220635f, false, M},
    {"HarthHollow", 1.024807f, false, M},
    {"Ivorsendia", 1.504717f, false, M},
    {"JunivalePurple", 1.226621f, false, M},
    {"VeldmarkCity", 1.433288f, false, M},
    {"KestrowRoad", 1.049977f, false, M},
    {"Larkvane", 0.933243f, false, M},
    {"MillvarnTown", 1.256689f, false, M},
    {"Northelm", 0.899456f, false, M},
    {"OakvessenTown", 1.387029f, false, M},
    {"PellmarchRoad", 1.039819f, false, M},
    {"standAway0", 4.232971f, false, M},
    {"standAway1", 4.449161f, false, M},
    {"MindGap0", 3.803265f, false, M},
    {"MindGap1", 3.36381f, false, M},
    {"plzStandAway0", 3.176599f, false, M},
    {"plzStandAway1", 3.535964f, false, M},
    {"vacate", 3.730159f, false, M},
    {"trainAmbience", 4.0f, true, T},
    {"stationAmb", 8.0f, true, S},
    {"TunnelAmb", 4.0f, true, T},
    {"GameOverSounds0", 2.12f, false, M},
    {"GameOverSounds1", 1.64f, false, M},
    {"TimeupSounds0", 1.64f, false, M},
    {"TimeupSounds1", 2.3f, false, M},
    {"levelCompleteSounds0", 0.979955f, false, M},
    {"levelCompleteSounds1", 1.080091f, false, M},
    {"Islavern4", 0.878231f, false, M},
    {"HWTown4", 1.494921f, false, M},
    {"Hollinbeck4", 0.74839f, false, M},
    {"Gannetside4", 0.87737f, false, M},
    {"FernhalTown4", 1.118367f, false, M},
    {"SouthEndCircle4", 1.395692f, false, M},
    {"Elderholt4", 0.959184f, false, M},
    {"NationalCollege4", 1.212653f, false, M},
    {"ZTMarket4", 1.318277f, false, M},
    {"Drumvan4", 0.858141f, false, M},
    {"JunivaleGreen4", 1.226621f, false, M},
    {"CalderbyRoad4", 1.082585f, false, M},
    {"Bexmoor4", 0.821587f, false, M},
    {"AlderwyRoad4", 1.138912f, false, M},
    {"Zennortown4", 1.001361f, false, M},
    {"Yarrowby4", 0.856508f, false, M},
    {"WexleyFactory4", 1.348209f, false, M},
    {"Vantholm4", 0.94458f, false, M},
    {"VTHIndustry4", 0.969297f, false, M},
    {"Tavistrand4", 0.990385f, false, M},
    {"TavistrandIndustry4", 1.639728f, false, M},
    {"Saltmere4", 0.862449f, false, M},
    {"Rosswyck4", 0.741633f, false, M},
    {"Quenvale4", 0.923175f, false, M},
    {"horn", 1.8f, true, T},               // sounds while the horn is held
    {"DOS", 0.829977f, false, T, "door"},  // the doors
    {"beep", 0.149977f, false, M, "countdownBeep"},
    {"whoosh", 0.8f, false, M},
    {"ShutterSound", 0.144082f, false, M, "shutter"},
};

// The menu's click and the selection's Click differ in their first letter, and the lookup minds
// case, so they are two separate entries of equal length.
constexpr SoundClipEntry kMenu[] = {
    {"bgMusic", 32.0f, true, M},
    {"click", 0.150023f, false, M},
};

// The selection's click is the menu's.
constexpr SoundClipEntry kSelect[] = {
    {"Click", 0.150023f, false, M, "click"},
};

}  // namespace

// A view of the table itself, not a copy; the rows keep the order they are written in.
std::span<const SoundClipEntry> levelSoundClips() {
  return kLevel;
}
std::span<const SoundClipEntry> menuSoundClips() {
  return kMenu;
}
std::span<const SoundClipEntry> selectSoundClips() {
  return kSelect;
}

// Compares the whole name, case included, and returns the first match in the order level, menu,
// selection. Only the first column is compared: "DOS" finds the door row, while "door", which
// stands in its last column, finds nothing. "Click" passes through the level and menu tables and
// is found in the selection's.
const SoundClipEntry* findSoundClip(std::string_view name) {
  // The array copies only the three spans, so the address returned below points into the static
  // table and outlives this loop.
  for (auto table : std::array{levelSoundClips(), menuSoundClips(), selectSoundClips()})
    for (const SoundClipEntry& s : table)
      if (name == s.name) return &s;
  // An unknown name is not an error here; the caller has to check for null.
  return nullptr;
}

}  // namespace scenes
