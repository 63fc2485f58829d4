#include "scenes/builders/SoundClips.h"

#include <array>

namespace scenes {

namespace {

constexpr SoundGroup M = SoundGroup::Music, S = SoundGroup::Station, T = SoundGroup::Train;

// A level scene: the sound controller's fields in their declaration order, then the door,
// the opening show and the speed camera.
constexpr SoundClipSpec kLevel[] = {
    {"NextStationEnglish", 1.4f, false, M},
    {"NextStationVeldic", 1.5f, false, M},
    {"ashvarn", 1.2f, false, M},
    {"brellow", 1.1f, false, M},
    {"corrin", 1.3f, false, M},
    {"dunvasse", 1.1f, false, M},
    {"elmarch", 1.0f, false, M},
    {"FNRoad", 1.2f, false, M},
    {"Glenvarro", 1.4f, false, M},
    {"HarthHollow", 1.3f, false, M},
    {"Ivorsendia", 1.6f, false, M},
    {"JunivalePurple", 1.4f, false, M},
    {"VeldmarkCity", 1.5f, false, M},
    {"KestrowRoad", 1.3f, false, M},
    {"Larkvane", 1.0f, false, M},
    {"MillvarnTown", 1.3f, false, M},
    {"Northelm", 1.0f, false, M},
    {"OakvessenTown", 1.4f, false, M},
    {"PellmarchRoad", 1.4f, false, M},
    {"standAway0", 2.6f, false, M},
    {"standAway1", 2.8f, false, M},
    {"MindGap0", 2.0f, false, M},
    {"MindGap1", 2.2f, false, M},
    {"plzStandAway0", 2.7f, false, M},
    {"plzStandAway1", 2.9f, false, M},
    {"vacate", 3.2f, false, M},
    {"trainAmbience", 12.0f, true, T},
    {"stationAmb", 10.0f, true, S},
    {"TunnelAmb", 12.0f, true, T},
    {"GameOverSounds0", 2.5f, false, M},
    {"GameOverSounds1", 2.7f, false, M},
    {"TimeupSounds0", 2.0f, false, M},
    {"TimeupSounds1", 2.2f, false, M},
    {"levelCompleteSounds0", 3.5f, false, M},
    {"levelCompleteSounds1", 3.8f, false, M},
    {"Islavern4", 1.1f, false, M},
    {"HWTown4", 1.2f, false, M},
    {"Hollinbeck4", 1.2f, false, M},
    {"Gannetside4", 1.2f, false, M},
    {"FernhalTown4", 1.3f, false, M},
    {"SouthEndCircle4", 1.5f, false, M},
    {"Elderholt4", 1.1f, false, M},
    {"NationalCollege4", 1.5f, false, M},
    {"ZTMarket4", 1.2f, false, M},
    {"Drumvan4", 1.0f, false, M},
    {"JunivaleGreen4", 1.4f, false, M},
    {"CalderbyRoad4", 1.3f, false, M},
    {"Bexmoor4", 1.0f, false, M},
    {"AlderwyRoad4", 1.3f, false, M},
    {"Zennortown4", 1.2f, false, M},
    {"Yarrowby4", 1.1f, false, M},
    {"WexleyFactory4", 1.5f, false, M},
    {"Vantholm4", 1.1f, false, M},
    {"VTHIndustry4", 1.4f, false, M},
    {"Tavistrand4", 1.2f, false, M},
    {"TavistrandIndustry4", 1.7f, false, M},
    {"Saltmere4", 1.1f, false, M},
    {"Rosswyck4", 1.1f, false, M},
    {"Quenvale4", 1.1f, false, M},
    {"horn", 2.0f, true, T},  // sounds while the horn is held
    {"DOS", 1.6f, false, T},  // the doors
    {"beep", 0.3f, false, M},
    {"whoosh", 1.2f, false, M},
    {"ShutterSound", 0.4f, false, M},
};

constexpr SoundClipSpec kMenu[] = {
    {"bgMusic", 32.0f, true, M},
    {"click", 0.15f, false, M},
};

constexpr SoundClipSpec kSelect[] = {
    {"Click", 0.15f, false, M},
};

}  // namespace

std::span<const SoundClipSpec> levelSoundClips() {
  return kLevel;
}
std::span<const SoundClipSpec> menuSoundClips() {
  return kMenu;
}
std::span<const SoundClipSpec> selectSoundClips() {
  return kSelect;
}

const SoundClipSpec* findSoundClip(std::string_view name) {
  for (auto table : std::array{levelSoundClips(), menuSoundClips(), selectSoundClips()})
    for (const SoundClipSpec& s : table)
      if (name == s.name) return &s;
  return nullptr;
}

}  // namespace scenes
