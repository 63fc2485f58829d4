#include "engine/services/Services.h"
namespace vm {
void Services::tick(float) { (void)engine_; }
}  // namespace vm
