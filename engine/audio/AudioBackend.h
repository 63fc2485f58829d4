#pragma once
// The hook for a sound device. The engine keeps every source's state itself and tells an
// installed backend what changed; without one (headless) nothing is heard.

namespace vm {

class AudioSource;
struct AudioClip;

enum class AudioStopReason {
  Stopped,  // stop(), a deactivated object, or the source's clip replaced
  Ended,    // a clip that does not loop ran out
  Removed,  // the source is being destroyed
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The source's clip starts, `from` seconds in (a delayed start may overrun its frame).
  virtual void play(AudioSource& /*source*/, const AudioClip& /*clip*/, float /*from*/) {}
  virtual void playOneShot(AudioSource& /*source*/, const AudioClip& /*clip*/,
                           float /*volumeScale*/) {}
  // Everything the source plays goes silent.
  virtual void stop(AudioSource& /*source*/, AudioStopReason /*reason*/) {}
  virtual void volumeChanged(AudioSource& /*source*/) {}
  virtual void muteChanged(AudioSource& /*source*/) {}
  virtual void listenerVolumeChanged(float /*volume*/) {}
  // The source is about to be freed: forget it.
  virtual void sourceRemoved(AudioSource& /*source*/) {}
};

}  // namespace vm
