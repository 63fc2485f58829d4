#pragma once
// Every sound of the scenes by name: the object that plays it, its clip (the desktop plays
// assets/sounds/<clip>.ogg; the clip is named after the object unless given) and the clip's
// length. List fields of the sound controller have two clips each, named after the field with
// an index ("standAway0", "standAway1").
#include <span>
#include <string_view>

namespace scenes {

// Which start-volume manager sets the source's volume when the scene starts.
enum class SoundGroup { Music, Station, Train };

struct SoundClipEntry {
  const char* name;
  float length;  // seconds
  bool loop;
  SoundGroup group;
  const char* clip = nullptr;  // the clip's file name where it is not the object's name
  const char* clipName() const { return clip ? clip : name; }
};

std::span<const SoundClipEntry> levelSoundClips();
std::span<const SoundClipEntry> menuSoundClips();
std::span<const SoundClipEntry> selectSoundClips();

// In any of the three tables, or null.
const SoundClipEntry* findSoundClip(std::string_view name);

}  // namespace scenes
