#include "engine/physics/Physics.h"
namespace vm {
void Physics::step() { (void)engine_; }
}  // namespace vm
