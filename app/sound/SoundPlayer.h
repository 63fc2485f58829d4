#pragma once
// Makes the engine's sound sources heard through SDL_mixer. The engine keeps every source's
// state; this backend starts, stops and levels the mixer's channels to match, and each frame
// brings them in line with what the engine holds.
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/sound/SoundOutput.h"
#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace vm {
class Engine;
}

namespace app {

class SoundBank;

// The mixer's output. The defaults suit a desktop; tests pick what their capture expects.
struct SoundDevice {
  int frequency = 44100;
  int channels = 2;
  int bufferSamples = 1024;   // per mixing buffer: the latency of a start
  bool floatSamples = false;  // 32-bit float samples instead of 16-bit integers
};

class SoundPlayer : public vm::AudioBackend, public SoundOutput {
 public:
  // Opens the audio device and installs itself on the engine. Clips are read from
  // <assetsDir>/sounds/<clip name>.ogg when first played. Without an audio device it logs one
  // line and the game plays on silent. One player at a time; destroy it before the engine.
  SoundPlayer(vm::Engine& engine, const std::filesystem::path& assetsDir,
              const SoundDevice& device = {});
  ~SoundPlayer() override;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void update() override;
  void adoptPlaying(const vm::World& world) override;
  void suspend(bool on) override;
  // Held for a lost focus or, as a phone's game goes to the background behind it, while the ad
  // service's full-screen video is up.
  bool suspended() const { return suspended_; }

  bool hasDevice() const { return open_; }
  // Mixer channels sounding now.
  int voiceCount() const;

  void play(vm::AudioSource& source, const vm::AudioClip& clip, float from) override;
  void playOneShot(vm::AudioSource& source, const vm::AudioClip& clip, float volumeScale) override;
  void stop(vm::AudioSource& source, vm::AudioStopReason reason) override;
  void volumeChanged(vm::AudioSource& source) override;
  void muteChanged(vm::AudioSource& source) override;
  void listenerVolumeChanged(float volume) override;
  void sourceRemoved(vm::AudioSource& source) override;

 private:
  // One mixer channel playing for a source: its clip, or a one-shot over it.
  struct Voice {
    int channel = -1;
    bool oneShot = false;
    bool looping = false;
    float volumeScale = 1;
    Mix_Chunk* partial = nullptr;  // owned: the clip's tail when started past its start
    Mix_Chunk* waiting = nullptr;  // started while suspended: plays on resume
    bool fresh = true;             // started since the last update()
  };
  void start(vm::AudioSource& source, const vm::AudioClip& clip, float from, bool oneShot,
             float volumeScale);
  int freeChannel();
  void level(const vm::AudioSource& source, const Voice& voice) const;
  void silence(vm::AudioSource& source, bool keepEndingClip);
  void ringOut(vm::AudioSource& source);
  bool ringing(int channel) const;
  void release(Voice& voice);
  void hold(bool on);

  vm::Engine& engine_;
  bool open_ = false;
  bool suspended_ = false;  // nothing sounds: one of the two below
  bool focusHeld_ = false;
  bool adHeld_ = false;
  int frequency_ = 44100;  // of the device
  int frameBytes_ = 4;     // bytes of one sample frame of the device
  std::unique_ptr<SoundBank> bank_;
  std::unordered_map<vm::AudioSource*, std::vector<Voice>> voices_;
  std::vector<vm::AudioSource*> channelOwner_;  // by mixer channel; null when free
  // Clips that outlive their source: started in the frame it went with its scene (the click of
  // the button that loads the next one). Each plays out once and is let go.
  std::vector<Voice> ringing_;
};

}  // namespace app
