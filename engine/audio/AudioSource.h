#pragma once
// A sound source on an object. It keeps its own playback state, advanced by the audio system
// in game time; a backend, when installed, makes it heard.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vm {

class AudioSystem;

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;  // replacing it while playing stops the source
  float volume = 1;                       // in [0, 1]
  bool mute = false;                      // a muted source plays on, silently
  bool loop = false;
  bool playOnAwake = false;  // starts in the first frame its object is active
  float time = 0;            // playback position of `clip`, seconds

  // From the start of `clip`; restarts it if playing. Ignored without a clip or while the
  // object is inactive.
  void play();
  // Starts after `seconds` of game time; isPlaying() holds meanwhile.
  void playDelayed(float seconds);
  // Plays `oneShot` on top of whatever plays, leaving `clip` and `time` alone.
  void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  // Silences the clip and every one-shot; `time` goes back to 0.
  void stop();

  // True from play() or playDelayed() until the clip stops or ends; one-shots do not count.
  bool isPlaying() const { return state_ != State::Stopped; }
  bool isDelayed() const { return state_ == State::Delayed; }
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
  // The clip actually playing (what `clip` was when it started), or null.
  const AudioClip* playingClip() const { return playing_.get(); }

 protected:
  void onAttach() override;
  void onDetach() override;
  void onActiveChanged(bool active) override;

 private:
  friend class AudioSystem;
  enum class State { Stopped, Delayed, Playing };
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    double startedAt;  // game time
    float volumeScale;
  };

  bool canPlay() const;
  double now() const;
  void halt(AudioStopReason reason);

  AudioSystem* system_ = nullptr;
  State state_ = State::Stopped;
  std::shared_ptr<const AudioClip> playing_;
  std::vector<OneShot> oneShots_;
  double startAt_ = 0;       // game time a delayed start is due
  double advancedAt_ = 0;    // game time up to which `time` has moved
  bool awoken_ = false;      // playOnAwake has had its chance
  bool busy_ = false;        // on the audio system's list of sources to step
  std::uint64_t order_ = 0;  // attach order, among the system's sources
  float sentVolume_ = 1;     // last values the backend was told
  bool sentMute_ = false;
};

}  // namespace vm
