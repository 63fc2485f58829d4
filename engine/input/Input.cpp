#include "engine/input/Input.h"
namespace vm {
void InputState::beginFrame() { (void)engine_; }
void InputState::endFrame() {}
}  // namespace vm
