#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace vm {

class Engine;
class AudioSource;
struct AudioClip;

enum class AudioAction { Play, OneShot, Stop, End };
std::string_view toString(AudioAction action);  // "play", "oneshot", "stop", "end"

// One start or stop of a sound, for run summaries.
struct AudioRecord {
  double time;         // game time of the frame
  std::string object;  // the source's object name
  std::string clip;
  AudioAction action;  // End: a clip that does not loop ran out
};

// Advances every audio source, after the animators. Playback follows game time: a source
// started at game time T is `time` = T' - T into its clip in the frame of game time T', whether
// it was started during a frame or between frames.
class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void step(float dt);

  // Not owned; it must stay until removed (null) or the engine is gone. One installed takes
  // the sources' volumes and mutes as they are now: without a backend nothing is told.
  void setBackend(AudioBackend* backend);
  AudioBackend* backend() const { return backend_; }

  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);  // clamped to [0, 1]
  // What the source is heard at: 0 when muted, else its volume times the listener's.
  float effectiveVolume(const AudioSource& source) const;

  // Run summaries read the records; a long interactive session turns them off so that they
  // do not grow without end.
  const std::vector<AudioRecord>& records() const { return records_; }
  void clearRecords() { records_.clear(); }
  void setRecording(bool on) { recording_ = on; }

  std::size_t sourceCount() const;
  double now() const;  // game time

 private:
  friend class AudioSource;
  void add(AudioSource& s);
  void remove(AudioSource& s);
  // `s` may have something to do at the next step: a start, a one-shot, a first activation.
  void wake(AudioSource& s);
  static bool idle(const AudioSource& s);
  void record(const AudioSource& s, const AudioClip& clip, AudioAction action);
  void stepSource(AudioSource& s, double now);

  Engine& engine_;
  AudioBackend* backend_ = nullptr;
  float listenerVolume_ = 1;
  std::vector<AudioSource*> sources_;  // null where one left during a step
  // Without a backend only these are stepped: every source that is not idle, and maybe some
  // that are, in the order they were attached (null where one left during a step).
  std::vector<AudioSource*> busy_;
  bool busyInOrder_ = true;
  std::uint64_t nextOrder_ = 0;
  std::vector<AudioRecord> records_;
  bool recording_ = true;
  bool stepping_ = false;
  bool hasGaps_ = false;
};

}  // namespace vm
