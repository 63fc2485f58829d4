/*
 * Turns key presses into pointer presses, moves and releases at the screen position of a HUD
 * control. Taps and throttle steps finish within one keyDown() call, while the brake, lever and
 * horn keep the pointer down and note it in `held_` until keyUp() or releaseAll(). There is one
 * pointer, so while a control is held further shortcuts are ignored.
 */
#include "app/desktop/KeyboardShortcuts.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "scenes/builders/Names.h"

namespace app {

namespace {

// Control names that are not part of the driving HUD's name list in scenes/.
constexpr const char* kDoorOpenButton = "DoorOpenButton";
constexpr const char* kDoorCloseButton = "DoorCloseButton";
constexpr const char* kPauseButton = "PauseButton";
constexpr const char* kResumeButton = "ResumeButton";

// Looked up by name on each press, so no pointer to a control outlives its scene.
const vm::RectTransform* widget(vm::Engine& e, const char* name) {
  vm::GameObject* o = e.world().find(name);
  return o ? o->getComponent<vm::RectTransform>() : nullptr;
}

void tap(vm::Engine& e, const char* name) {
  if (const auto* rt = widget(e, name)) {
    const vm::Vec2 p = vm::ui::screenPointOf(*rt);
    e.input().pointerDown(p);
    e.input().pointerUp(p);
  }
}

}  // namespace

void KeyboardShortcuts::keyDown(vm::Engine& e, Shortcut s, bool repeat) {
  vm::InputState& in = e.input();
  switch (s) {
    case Shortcut::ThrottleUp:
    case Shortcut::ThrottleDown: {
      // Auto-repeat is let through here, so a held key goes on stepping.
      if (held_) return;
      vm::GameObject* o = e.world().find(scenes::names::kThrottle);
      auto* slider = o ? o->getComponent<vm::Slider>() : nullptr;
      if (!slider) return;
      // On a range of 0 to 8 a step is 0.8: from 4, one press up drags the handle to 4.8.
      const float step = (slider->maxValue - slider->minValue) * kThrottleStep;
      const float to = slider->value() + (s == Shortcut::ThrottleUp ? step : -step);
      const vm::Vec2 end = vm::ui::pointOnSlider(*slider, to);
      in.pointerDown(vm::ui::pointOnSlider(*slider, slider->value()));
      in.pointerMove(end);
      in.pointerUp(end);
      return;
    }
    case Shortcut::Brake:
      if (!repeat) hold(e, s, scenes::names::kStopButton);
      return;
    case Shortcut::LeverLeft:
    case Shortcut::LeverRight: {
      if (repeat || held_) return;
      vm::GameObject* o = e.world().find(scenes::names::kSwitchLever);
      auto* bar = o ? o->getComponent<vm::Scrollbar>() : nullptr;
      if (!bar) return;
      // The end point is kept because the release must happen there. The drag starts at the
      // lever's present place and has no release here; keyUp() supplies it.
      held_ = Hold{s, vm::ui::pointOnScrollbar(*bar, s == Shortcut::LeverLeft ? 0.0f : 1.0f)};
      in.pointerDown(vm::ui::pointOnScrollbar(*bar, bar->value()));
      in.pointerMove(held_->point);
      return;
    }
    case Shortcut::Horn:
      // The horn sounds while its button is held: a tap's press and release in one frame
      // would start and stop it before a sample was heard.
      if (!repeat) hold(e, s, scenes::names::kHornButton);
      return;
    case Shortcut::Camera:
      if (!repeat && !held_) tap(e, scenes::names::kCameraButton);
      return;
    case Shortcut::DoorOpen:
      if (!repeat && !held_) tap(e, kDoorOpenButton);
      return;
    case Shortcut::DoorClose:
      if (!repeat && !held_) tap(e, kDoorCloseButton);
      return;
    case Shortcut::Pause:
      if (repeat || held_) return;
      // The pause button's presence tells the two states apart: without it, the key goes to the
      // resume button.
      if (widget(e, kPauseButton))
        tap(e, kPauseButton);
      else
        tap(e, kResumeButton);
      return;
  }
}

void KeyboardShortcuts::hold(vm::Engine& e, Shortcut s, const char* name) {
  // The first key wins; a second press would lose the point at which the first must be released.
  if (held_) return;
  if (const auto* rt = widget(e, name)) {
    held_ = Hold{s, vm::ui::screenPointOf(*rt)};
    e.input().pointerDown(held_->point);
  }
}

void KeyboardShortcuts::keyUp(vm::Engine& e, Shortcut s) {
  // Only the key that began the hold ends it: with Space held, pressing and letting go of H leaves
  // the brake on.
  if (held_ && held_->key == s) releaseAll(e);
}

void KeyboardShortcuts::releaseAll(vm::Engine& e) {
  // Uses the stored point rather than a new look-up, so the pointer comes up even if the control
  // has gone.
  if (held_) e.input().pointerUp(held_->point);
  held_.reset();
}

}  // namespace app
