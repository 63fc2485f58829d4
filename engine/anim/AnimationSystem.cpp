#include "engine/anim/AnimationSystem.h"
namespace vm {
void AnimationSystem::step(float) { (void)engine_; }
}  // namespace vm
