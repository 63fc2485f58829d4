#include "engine/ui/UiSystem.h"
namespace vm {
void UiSystem::processPointer() { (void)engine_; }
}  // namespace vm
