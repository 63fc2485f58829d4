#pragma once
// Every sound of the scenes by name: the object that plays it, its clip (the desktop plays
// assets/sounds/<name>.ogg) and the clip's nominal length. List fields of the sound controller
// have two clips each, named after the field with an index ("standAway0", "standAway1").
#include <span>
#include <string_view>

namespace scenes {

// Which start-volume manager sets the source's volume when the scene starts.
enum class SoundGroup { Music, Station, Train };

struct SoundClipSpec {
  const char* name;
  float length;  // seconds
  bool loop;
  SoundGroup group;
};

std::span<const SoundClipSpec> levelSoundClips();
std::span<const SoundClipSpec> menuSoundClips();
std::span<const SoundClipSpec> selectSoundClips();

// In any of the three tables, or null.
const SoundClipSpec* findSoundClip(std::string_view name);

}  // namespace scenes
