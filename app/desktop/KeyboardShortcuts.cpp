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

const vm::RectTransform* widget(vm::Engine& e, const char* name) {
  vm::GameObject* o = e.world().find(name);
  return o ? o->getComponent<vm::RectTransform>() : nullptr;
}

}  // namespace

int KeyboardShortcuts::freeTouch(bool mouseHeld) const {
  for (int t = mouseHeld ? 1 : 0; t < vm::kTouchCount; ++t)
    if (!holds_[t]) return t;
  return -1;
}

bool KeyboardShortcuts::holding(Shortcut s) const {
  for (const auto& h : holds_)
    if (h && h->key == s) return true;
  return false;
}

void KeyboardShortcuts::tap(vm::Engine& e, const char* name, bool mouseHeld) {
  const int touch = freeTouch(mouseHeld);
  if (touch < 0) return;
  if (const auto* rt = widget(e, name)) {
    const vm::Vec2 p = vm::ui::screenPointOf(*rt);
    e.input().pointerDown(p, touch);
    e.input().pointerUp(p, touch);
  }
}

void KeyboardShortcuts::keyDown(vm::Engine& e, Shortcut s, bool repeat, bool mouseHeld) {
  vm::InputState& in = e.input();
  switch (s) {
    case Shortcut::ThrottleUp:
    case Shortcut::ThrottleDown: {
      const int touch = freeTouch(mouseHeld);
      vm::GameObject* o = e.world().find(scenes::names::kThrottle);
      auto* slider = o ? o->getComponent<vm::Slider>() : nullptr;
      if (!slider || touch < 0) return;
      const float step = (slider->maxValue - slider->minValue) * kThrottleStep;
      const float to = slider->value() + (s == Shortcut::ThrottleUp ? step : -step);
      const vm::Vec2 end = vm::ui::pointOnSlider(*slider, to);
      in.pointerDown(vm::ui::pointOnSlider(*slider, slider->value()), touch);
      in.pointerMove(end, touch);
      in.pointerUp(end, touch);
      return;
    }
    case Shortcut::Brake:
      if (!repeat) hold(e, s, scenes::names::kStopButton, mouseHeld);
      return;
    case Shortcut::LeverLeft:
    case Shortcut::LeverRight: {
      // One end at a time: the other lever key waits for this one.
      if (repeat || holding(Shortcut::LeverLeft) || holding(Shortcut::LeverRight)) return;
      const int touch = freeTouch(mouseHeld);
      vm::GameObject* o = e.world().find(scenes::names::kSwitchLever);
      auto* bar = o ? o->getComponent<vm::Scrollbar>() : nullptr;
      if (!bar || touch < 0) return;
      holds_[touch] =
          Hold{s, vm::ui::pointOnScrollbar(*bar, s == Shortcut::LeverLeft ? 0.0f : 1.0f)};
      in.pointerDown(vm::ui::pointOnScrollbar(*bar, bar->value()), touch);
      in.pointerMove(holds_[touch]->point, touch);
      return;
    }
    case Shortcut::Horn:
      // The horn sounds while its button is held: a tap's press and release in one frame
      // would start and stop it before a sample was heard.
      if (!repeat) hold(e, s, scenes::names::kHornButton, mouseHeld);
      return;
    case Shortcut::Camera:
      if (!repeat) tap(e, scenes::names::kCameraButton, mouseHeld);
      return;
    case Shortcut::DoorOpen:
      if (!repeat) tap(e, kDoorOpenButton, mouseHeld);
      return;
    case Shortcut::DoorClose:
      if (!repeat) tap(e, kDoorCloseButton, mouseHeld);
      return;
    case Shortcut::Pause:
      if (repeat) return;
      tap(e, widget(e, kPauseButton) ? kPauseButton : kResumeButton, mouseHeld);
      return;
  }
}

void KeyboardShortcuts::hold(vm::Engine& e, Shortcut s, const char* name, bool mouseHeld) {
  if (holding(s)) return;
  const int touch = freeTouch(mouseHeld);
  if (touch < 0) return;
  if (const auto* rt = widget(e, name)) {
    holds_[touch] = Hold{s, vm::ui::screenPointOf(*rt)};
    e.input().pointerDown(holds_[touch]->point, touch);
  }
}

void KeyboardShortcuts::keyUp(vm::Engine& e, Shortcut s) {
  for (int t = 0; t < vm::kTouchCount; ++t)
    if (holds_[t] && holds_[t]->key == s) letGo(e, t);
}

void KeyboardShortcuts::releaseAll(vm::Engine& e) {
  for (int t = 0; t < vm::kTouchCount; ++t)
    if (holds_[t]) letGo(e, t);
}

void KeyboardShortcuts::letGo(vm::Engine& e, int touch) {
  e.input().pointerUp(holds_[touch]->point, touch);
  holds_[touch].reset();
}

}  // namespace app
