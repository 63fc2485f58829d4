#pragma once
// The next-station announcements of the four levels.
#include <span>

#include "game/audio/SoundController.h"
#include "game/audio/TriggerKey.h"

namespace game {

struct Announcement {
  using Clip = vm::AudioSource* SoundController::*;
  TriggerKey trigger;       // the station volume, as the route controller knows it
  Clip leadIn;              // "next station", at once
  Clip station;             // the station's name, 1.6 s later
  bool vacate;              // `vacate` follows 6 s after the lead-in
  bool hidesLastPassenger;  // the line's terminus
};

struct AnnouncementTable {
  int level;                           // 1 to 4
  std::span<const Announcement> rows;  // in track order
};

// Every level's table. Their keys are all distinct, so a level scene, which holds only the
// volumes of its own line, can be handled with all of them.
std::span<const AnnouncementTable> announcementTables();

}  // namespace game
