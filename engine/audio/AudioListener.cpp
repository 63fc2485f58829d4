/*
 * Forwards the master volume to the current engine's audio system; no listener object holds it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace vm {

float AudioListener::volume() {
  return Engine::current().audio().listenerVolume();
}

void AudioListener::setVolume(float volume) {
  Engine::current().audio().setListenerVolume(volume);
}

}  // namespace vm
