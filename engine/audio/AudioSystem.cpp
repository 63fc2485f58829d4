#include "engine/audio/AudioSystem.h"
namespace vm {
void AudioSystem::step(float) { (void)engine_; }
}  // namespace vm
