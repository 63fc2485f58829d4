/*
 * Connects the scene's buttons, throttle and lever to the route controller, the door countdown and
 * the boarding code. A control absent from the scene is skipped and the rest still work. The
 * listeners keep plain pointers, so the objects they call must live as long as the controls can be
 * pressed.
 */
#include "game/route/RouteBinding.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "game/RunEvents.h"
#include "game/route/MainGamePlay.h"
#include "game/station/DoorCloseTimer.h"
#include "game/station/passengerMovement.h"

namespace game {

void bindRouteControls(MainGamePlay& route, const RouteControlsInScene& c) {
  MainGamePlay* r = &route;
  if (c.throttle) {
    c.throttle->onPointerDown.addListener([r] {
      r->sliderPressed();
      r->resetTr();
    });
    c.throttle->onPointerUp.addListener([r] { r->sliderReleased(); });
  }
  if (c.lever) {
    c.lever->onPointerDown.addListener([r] { r->scrollerPressed(); });
    c.lever->onPointerUp.addListener([r] { r->scrollerReleased(); });
  }
  if (c.doorOpen) {
    // Copied out of `c`, since the listener runs after this function has returned and the struct
    // may be gone by then.
    DoorCloseTimer* countdown = c.closeCountdown;
    c.doorOpen->onClick.addListener([r, countdown] {
      r->doorOpenBtn();
      // The doors have already been opened at this point; only the countdown is optional.
      if (!countdown) return;
      // The close press hides the countdown; each stop shows it again.
      countdown->gameObject().setActive(true);
      countdown->startTimer(kDoorCloseCountdown);
    });
  }
  if (c.doorClose) {
    passengerMovement* boarding = c.boarding;
    c.doorClose->onClick.addListener([boarding] {
      announce(RunEvent::DoorsClosed);
      if (boarding) boarding->doorCloseBtn1();
    });
  }
  if (c.retry) c.retry->onClick.addListener([r] { r->restart(); });
  if (c.home) c.home->onClick.addListener([r] { r->HPlayBtn(); });
  if (c.nextLevel) c.nextLevel->onClick.addListener([r] { r->GotoNext(); });
}

}  // namespace game
