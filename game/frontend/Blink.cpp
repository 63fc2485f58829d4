/*
 * Flips a graphic's enabled flag on a repeating timer. isBlinking is not cleared here, so repeated
 * StartBlink() calls do not stack timers, which would upset the rhythm.
 */
#include "game/frontend/Blink.h"

#include "engine/ui/Graphic.h"

namespace game {

void Blink::start() {
  if (imageToToggle) imageToToggle->enabled = defaultState;
  StartBlink();
}

void Blink::StartBlink() {
  if (isBlinking || !imageToToggle) return;
  isBlinking = true;
  invokeRepeating(&Blink::ToggleState, startDelay, interval);
}

void Blink::ToggleState() {
  if (imageToToggle) imageToToggle->enabled = !imageToToggle->enabled;
}

}  // namespace game
