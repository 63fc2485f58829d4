#include "app/sound/SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/sound/SoundBank.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"

namespace app {

namespace {
constexpr int kFirstChannels = 16;  // grown when a scene plays more at once
// Shorter overruns of a delayed start are not worth a partial chunk.
constexpr float kMinOffset = 0.002f;
// Every clip peaks near full scale, and the mixer adds channels with a hard clamp: a scene's
// usual overlaps (the countdown beep and the whoosh over both ambience loops, a click over the
// menu music) would clip. All channels are scaled alike, so the engine's volumes keep their
// proportions.
constexpr float kHeadroom = 0.5f;
}  // namespace

SoundPlayer::SoundPlayer(vm::Engine& engine, const std::filesystem::path& assetsDir,
                         const SoundDevice& device)
    : engine_(engine) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    vm::Debug::log(std::string("no audio device (") + SDL_GetError() +
                   "): the game plays on silent");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  // Any frequency or channel count the device prefers: chunks are converted when loaded.
  const Uint16 format = device.floatSamples ? AUDIO_F32SYS : AUDIO_S16SYS;
  if (Mix_OpenAudioDevice(device.frequency, format, device.channels, device.bufferSamples, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    vm::Debug::log(std::string("no audio device (") + Mix_GetError() +
                   "): the game plays on silent");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  int frequency = 0, channels = 0;
  Uint16 opened = 0;
  if (Mix_QuerySpec(&frequency, &opened, &channels)) {
    frequency_ = frequency;
    frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(opened) / 8);
  }
  channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), nullptr);
  bank_ = std::make_unique<SoundBank>(assetsDir / "sounds");
  engine_.audio().setBackend(this);
}

SoundPlayer::~SoundPlayer() {
  if (!open_) return;
  if (engine_.audio().backend() == this) engine_.audio().setBackend(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [source, voices] : voices_)
    for (Voice& v : voices) release(v);
  voices_.clear();
  for (Voice& v : ringing_) release(v);
  ringing_.clear();
  bank_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundPlayer::voiceCount() const {
  return open_ ? Mix_Playing(-1) : 0;
}

void SoundPlayer::release(Voice& v) {
  if (v.channel >= 0) {
    Mix_HaltChannel(v.channel);
    channelOwner_[static_cast<size_t>(v.channel)] = nullptr;
  }
  if (v.partial) Mix_FreeChunk(v.partial);
  v.partial = nullptr;
  v.waiting = nullptr;
  v.channel = -1;
}

bool SoundPlayer::ringing(int channel) const {
  return std::any_of(ringing_.begin(), ringing_.end(),
                     [channel](const Voice& v) { return v.channel == channel; });
}

int SoundPlayer::freeChannel() {
  for (size_t i = 0; i < channelOwner_.size(); ++i)
    if (!channelOwner_[i] && !ringing(static_cast<int>(i))) return static_cast<int>(i);
  // Every channel is taken (quiet ones are reclaimed each frame): make more.
  const int had = static_cast<int>(channelOwner_.size());
  channelOwner_.resize(static_cast<size_t>(Mix_AllocateChannels(had * 2)), nullptr);
  return static_cast<int>(channelOwner_.size()) > had ? had : -1;
}

void SoundPlayer::level(const vm::AudioSource& source, const Voice& v) const {
  const float volume = engine_.audio().effectiveVolume(source) * v.volumeScale;
  const int mixVolume =
      static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kHeadroom * MIX_MAX_VOLUME));
  Mix_Volume(v.channel, mixVolume);
}

void SoundPlayer::start(vm::AudioSource& source, const vm::AudioClip& clip, float from,
                        bool oneShot, float volumeScale) {
  Mix_Chunk* chunk = bank_->get(clip.name);
  if (!chunk) return;
  const int channel = freeChannel();
  if (channel < 0) return;
  Voice v;
  v.channel = channel;
  v.oneShot = oneShot;
  v.looping = !oneShot && source.loop;
  v.volumeScale = oneShot ? volumeScale : 1.0f;
  // A delayed start that fell inside a frame begins where the engine says the clip is. A loop
  // starts whole, so that it loops whole.
  if (!v.looping && from >= kMinOffset) {
    const Uint32 skip = static_cast<Uint32>(std::lround(from * static_cast<float>(frequency_))) *
                        static_cast<Uint32>(frameBytes_);
    if (skip >= chunk->alen) return;  // already over
    v.partial = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
    if (v.partial) chunk = v.partial;
  }
  channelOwner_[static_cast<size_t>(channel)] = &source;
  level(source, v);
  if (suspended_) {
    v.waiting = chunk;
  } else if (Mix_PlayChannel(channel, chunk, v.looping ? -1 : 0) < 0) {
    release(v);
    return;
  }
  voices_[&source].push_back(v);
}

void SoundPlayer::suspend(bool on) {
  focusHeld_ = on;
  hold(focusHeld_ || adHeld_);
}

void SoundPlayer::hold(bool on) {
  if (on == suspended_) return;
  suspended_ = on;
  if (!open_) return;
  if (on) {
    Mix_Pause(-1);
    return;
  }
  Mix_Resume(-1);
  for (auto& [source, voices] : voices_)
    for (Voice& v : voices)
      if (v.waiting) {
        Mix_PlayChannel(v.channel, v.waiting, v.looping ? -1 : 0);
        v.waiting = nullptr;
      }
}

void SoundPlayer::play(vm::AudioSource& source, const vm::AudioClip& clip, float from) {
  // A restart replaces the clip that plays; one-shots go on.
  if (auto it = voices_.find(&source); it != voices_.end()) {
    auto& voices = it->second;
    for (Voice& v : voices)
      if (!v.oneShot) release(v);
    std::erase_if(voices, [](const Voice& v) { return v.channel < 0; });
  }
  start(source, clip, from, false, 1);
}

void SoundPlayer::playOneShot(vm::AudioSource& source, const vm::AudioClip& clip,
                              float volumeScale) {
  start(source, clip, 0, true, volumeScale);
}

void SoundPlayer::silence(vm::AudioSource& source, bool keepEndingClip) {
  auto it = voices_.find(&source);
  if (it == voices_.end()) return;
  auto& voices = it->second;
  for (Voice& v : voices)
    if (!(keepEndingClip && !v.oneShot && !v.looping)) release(v);
  std::erase_if(voices, [](const Voice& v) { return v.channel < 0; });
  if (voices.empty()) voices_.erase(it);
}

void SoundPlayer::ringOut(vm::AudioSource& source) {
  auto it = voices_.find(&source);
  if (it == voices_.end()) return;
  for (Voice& v : it->second)
    if (v.fresh && !v.looping && !v.waiting) {
      channelOwner_[static_cast<size_t>(v.channel)] = nullptr;
      ringing_.push_back(v);
      v = Voice{};
    }
  std::erase_if(it->second, [](const Voice& v) { return v.channel < 0; });
}

void SoundPlayer::stop(vm::AudioSource& source, vm::AudioStopReason reason) {
  if (reason == vm::AudioStopReason::Removed) ringOut(source);
  // The engine's clip length and game time can run ahead of the file (slow motion, a length
  // rounded down): a clip that ended there plays its last samples out here.
  silence(source, reason == vm::AudioStopReason::Ended);
}

void SoundPlayer::volumeChanged(vm::AudioSource& source) {
  if (auto it = voices_.find(&source); it != voices_.end())
    for (const Voice& v : it->second) level(source, v);
}

void SoundPlayer::muteChanged(vm::AudioSource& source) {
  volumeChanged(source);
}

void SoundPlayer::listenerVolumeChanged(float) {
  for (auto& [source, voices] : voices_)
    for (const Voice& v : voices) level(*source, v);
}

void SoundPlayer::sourceRemoved(vm::AudioSource& source) {
  ringOut(source);
  silence(source, false);
}

void SoundPlayer::adoptPlaying(const vm::World& world) {
  if (!open_) return;
  forEachAudioSource(world, [&](vm::AudioSource& s) {
    if (s.isPlaying() && !s.isDelayed() && s.playingClip()) play(s, *s.playingClip(), s.time);
  });
}

void SoundPlayer::update() {
  if (!open_) return;
  adHeld_ = engine_.services().ads().showing().has_value();
  hold(focusHeld_ || adHeld_);
  for (Voice& v : ringing_)
    if (!v.waiting && !Mix_Playing(v.channel)) release(v);
  std::erase_if(ringing_, [](const Voice& v) { return v.channel < 0; });
  for (auto it = voices_.begin(); it != voices_.end();) {
    vm::AudioSource& source = *it->first;
    auto& voices = it->second;
    bool restart = false;
    for (Voice& v : voices) {
      v.fresh = false;
      if (v.waiting || Mix_Playing(v.channel)) {
        level(source, v);
        continue;
      }
      // A clip the engine still holds as looping (loop raised after it started) goes round.
      if (!v.oneShot && source.loop && source.isPlaying() && !source.isDelayed()) restart = true;
      release(v);
    }
    std::erase_if(voices, [](const Voice& v) { return v.channel < 0; });
    // No new key: the map does not rehash, `it` and `voices` stay valid.
    if (restart && source.playingClip()) start(source, *source.playingClip(), 0, false, 1);
    if (voices.empty())
      it = voices_.erase(it);
    else
      ++it;
  }
}

}  // namespace app
