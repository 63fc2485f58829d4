/*
 * Turns the volumes the train enters into sound. onTriggerEnter() tests one entered volume against
 * the signal keys, the announcement tables, the crash and tunnel keys and the level ends in turn,
 * without stopping at a match, so one volume can set off several reactions. Sources are reached
 * through helpers that accept null, so a scene may leave fields unfilled. MainMenu::isSound is the
 * shared sound switch, read here when an ambience loop is about to start. MindGapIndex remembers
 * the last drawn clip so that a later crash or level end can stop it.
 */
#include "game/audio/SoundController.h"

#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/GameConstants.h"
#include "game/audio/Announcements.h"
#include "game/audio/TriggerKey.h"
#include "game/frontend/MainMenu.h"
#include "game/track/MotionState.h"
#include "game/track/SpeedReadout.h"

namespace game {

namespace {

constexpr float kStationClipDelay = 1.6f;  // after the lead-in
constexpr float kVacateDelay = 6.0f;
constexpr float kLoopVolume = 0.4f;  // train and tunnel ambience
constexpr int kCrashReadout = 5;     // km/h; a faster arrival at the platform is a crash

constexpr TriggerKey kSignals[] = {
    {TriggerKey::By::Name, constants::kSignalTrigger},
    {TriggerKey::By::Name, constants::kSignalTriggerUnder},
};
constexpr TriggerKey kExploded{TriggerKey::By::Tag, constants::kArrivalCheck};
constexpr TriggerKey kTrackEndDanger{TriggerKey::By::Name, constants::kDerailVolume};
constexpr TriggerKey kTunnelStart{TriggerKey::By::Tag, constants::kTunnelEntry};
constexpr TriggerKey kTunnelEnd{TriggerKey::By::Tag, constants::kTunnelExit};

bool matchesAny(std::span<const TriggerKey> keys, const vm::GameObject& volume) {
  for (const TriggerKey& k : keys)
    if (k.matches(volume)) return true;
  return false;
}

void play(vm::AudioSource* s) {
  if (s) s->play();
}
void playDelayed(vm::AudioSource* s, float seconds) {
  if (s) s->playDelayed(seconds);
}
void stop(vm::AudioSource* s) {
  if (s) s->stop();
}
// The volume is set before play(), so the loop does not begin at whatever level was left on the
// source.
void playAt(vm::AudioSource* s, float volume) {
  if (!s) return;
  s->volume = volume;
  s->play();
}
void setActive(vm::GameObject* obj, bool active) {
  if (obj) obj->setActive(active);
}

// A uniformly drawn clip of the list, or -1 for an empty list.
int draw(const SoundController::Sources& list) {
  if (list.empty()) return -1;
  return vm::Random::range(0, static_cast<int>(list.size()));
}
// Turns an out-of-range index into null, which play() and stop() ignore. This is how the -1 that
// draw() gives for an empty list ends as silence.
vm::AudioSource* at(const SoundController::Sources& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)];
}
void playOneOf(const SoundController::Sources& list) {
  play(at(list, draw(list)));
}

}  // namespace

// Only the announcement flags are reset here; the shared sound switch keeps its value.
void SoundController::resetStatics() {
  resetAnnouncementFlags();
}

void SoundController::awake() {
  // Until a clip is drawn, index 0 makes the stop calls address the first clip, or nothing if the
  // list is empty.
  MindGapIndex = 0;
}

void SoundController::onTriggerEnter(vm::GameObject& other) {
  if (matchesAny(kSignals, other)) MindGapRand();

  for (const AnnouncementTable& table : announcementTables()) {
    // The scan does not end at the first match, so two rows with the same trigger both take
    // effect. A row's leadIn and station are pointers to members: the table names the field and
    // this controller supplies the source.
    for (const Announcement& a : table.rows) {
      if (!a.trigger.matches(other)) continue;
      play(this->*a.leadIn);
      // Both delays count from this call, not from each other: the station name starts at 1.6 s
      // and vacate at 6.0 s, which is 4.4 s after the name began.
      playDelayed(this->*a.station, kStationClipDelay);
      if (a.vacate) playDelayed(vacate, kVacateDelay);
      if (a.hidesLastPassenger) setActive(LastPassenger, false);
    }
  }

  // Clears the ambience and announcements before the game-over jingle. The jingle's own list is
  // not touched, so it can be started straight afterwards.
  const auto stopEverything = [this] {
    stop(trainAmbience);
    stop(TunnelAmb);
    stop(stationAmb);
    stop(at(MindGap, MindGapIndex));
    stop(vacate);
  };
  // Reaching this volume is normal at low speed: a readout of 5 passes quietly, 6 counts as a
  // crash.
  if (kExploded.matches(other) && speedReadout(MotionState::tLerp) > kCrashReadout) {
    stopEverything();
    GameOverSn();
  }
  if (kTrackEndDanger.matches(other)) {
    stopEverything();
    GameOverSn();
  }

  // Entry and exit mirror each other: the loop being left stops first, so the two do not overlap,
  // and with sound off the other loop is stopped too.
  if (kTunnelStart.matches(other)) {
    stop(trainAmbience);
    if (MainMenu::isSound)
      playAt(TunnelAmb, kLoopVolume);
    else
      stop(TunnelAmb);
  }
  if (kTunnelEnd.matches(other)) {
    stop(TunnelAmb);
    if (MainMenu::isSound)
      playAt(trainAmbience, kLoopVolume);
    else
      stop(trainAmbience);
  }

  // The jingle comes from a list that none of the following stops touch. Unlike the crash path,
  // vacate is not stopped here.
  if (matchesAny(constants::kLevelEnds, other)) {
    LevelCompleteSounds();
    stop(trainAmbience);
    stop(TunnelAmb);
    stop(stationAmb);
    stop(at(MindGap, MindGapIndex));
  }
}

void SoundController::standAwaySounds() {
  playOneOf(standAway);
}

void SoundController::plzStandAwaySounds() {
  playOneOf(plzStandAway);
}

// Keeps the drawn index, which playOneOf() would discard, because onTriggerEnter() needs it to
// stop this clip.
void SoundController::MindGapRand() {
  if (MindGap.empty()) return;
  MindGapIndex = draw(MindGap);
  play(at(MindGap, MindGapIndex));
}

void SoundController::TimeUPSounds() {
  if (TimeupSounds.empty()) return;
  TimeupIndex = draw(TimeupSounds);
  play(at(TimeupSounds, TimeupIndex));
}

void SoundController::LevelCompleteSounds() {
  playOneOf(levelCompleteSounds);
}

void SoundController::GameOverSn() {
  playOneOf(GameOverSounds);
}

void SoundController::PlayHorn() {
  play(horn);
}

void SoundController::StopHorn() {
  stop(horn);
}

// Changes from station to running ambience. The silent branch also zeroes the volume; playAt()
// sets it back to 0.4 the next time a loop is started with sound on.
void SoundController::tramb() {
  stop(stationAmb);
  if (MainMenu::isSound) {
    playAt(trainAmbience, kLoopVolume);
  } else if (trainAmbience) {
    trainAmbience->stop();
    trainAmbience->volume = 0;
  }
}

// Swaps the buttons and records the choice; the loops consult the flag when they are next started.
void SoundController::Mute() {
  setActive(MuteBtn, false);
  setActive(UnMuteBtn, true);
  MainMenu::isSound = false;
}

void SoundController::UnMute() {
  setActive(MuteBtn, true);
  setActive(UnMuteBtn, false);
  MainMenu::isSound = true;
}

}  // namespace game
