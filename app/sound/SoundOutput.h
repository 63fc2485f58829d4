#pragma once
// What the window asks of its sound output. The output (SDL_mixer and the decoders and
// sound-server libraries it brings in) lives in a module of its own, libveldmark_sound.so,
// which the window loads once its first frame is on screen.
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace vm {
class Engine;
}

namespace app {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Once per frame, after Engine::step: levels, loops that must go on, finished channels.
  virtual void update() = 0;
  // Holds every sound where it is (the window lost focus, as a phone app goes to the
  // background), or lets them go on. Sounds started meanwhile wait too.
  virtual void suspend(bool on) = 0;
  // For an output opened after the scene has started: every clip the world's sources play now
  // starts where the engine says it is. One-shots cannot be taken up: open the output when no
  // source has one sounding.
  virtual void adoptPlaying(const vm::World& world) = 0;
};

// Every sound source of the world's objects.
template <class F>
void forEachAudioSource(const vm::World& world, F&& f) {
  for (const auto& o : world.objects())
    for (const auto& c : o->components())
      if (auto* s = dynamic_cast<vm::AudioSource*>(c.get()); s && !s->isDestroyed()) f(*s);
}

// Whether a source has a one-shot sounding: an output opened now could not take it up.
inline bool oneShotsSounding(const vm::World& world) {
  bool any = false;
  forEachAudioSource(world, [&](const vm::AudioSource& s) { any = any || s.oneShotCount() > 0; });
  return any;
}

// The module's way in: opens the sound device and installs the output on `engine`, reading
// clips from <assetsDir>/sounds. Null only when the output cannot be made at all.
extern "C" SoundOutput* veldmark_open_sound(vm::Engine* engine, const char* assetsDir);

}  // namespace app
