/*
 * Clears the records held by the given engine's parts in turn; the Debug log is cleared last, by a
 * call that names no engine.
 */
#include "engine/record/RunRecords.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

namespace vm {

void forgetRunRecords(Engine& engine) {
  engine.events().clear();
  engine.audio().clearRecords();
  engine.time().scaleChanges.clear();
  engine.services().analytics().clearLines();
  engine.services().ads().clearHistory();
  Debug::clear();
}

}  // namespace vm
