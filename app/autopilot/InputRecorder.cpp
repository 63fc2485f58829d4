/*
 * Turns queued pointer, key and text events into script actions, with one hold at a time. A press
 * chooses the hold by a raycast, moves just note the newest point, and the lift closes the hold,
 * so the state passes from down through move to up. Throttle and lever points become values in
 * flushDrag, at the end of the frame or at the lift, whichever comes first. A lost focus ends a
 * hold through letGo, with no lift event.
 */
#include "app/autopilot/InputRecorder.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "scenes/builders/Names.h"

namespace app::autopilot {

namespace {

// Looked up afresh on each call, so no pointer outlives a scene change; null where the scene has
// no such slider.
vm::Slider* throttleIn(vm::Engine& e) {
  vm::GameObject* o = e.world().find(scenes::names::kThrottle);
  return o ? o->getComponent<vm::Slider>() : nullptr;
}

vm::Scrollbar* leverIn(vm::Engine& e) {
  vm::GameObject* o = e.world().find(scenes::names::kSwitchLever);
  return o ? o->getComponent<vm::Scrollbar>() : nullptr;
}

// A run script names one word; a control named with spaces is reached by its point instead.
bool nameable(const std::string& name) {
  return !name.empty() && name.find_first_of(" \t#") == std::string::npos;
}

}  // namespace

void InputRecorder::add(ActionKind kind, double t, std::string text, float value, vm::Vec2 at) {
  ScriptAction a;
  a.time = t;
  a.kind = kind;
  a.text = std::move(text);
  a.value = value;
  a.x = at.x;
  a.y = at.y;
  out_.add(std::move(a));
}

void InputRecorder::frame(vm::Engine& engine, double t) {
  const vm::InputState& in = engine.input();
  for (const vm::InputEvent& e : in.queued()) {
    if (e.touch != 0) continue;  // a script has one finger: a second control held is not kept
    switch (e.type) {
      case vm::InputEventType::PointerDown:
        if (hold_ == Hold::None)
          down(engine, e.position, t);
        else
          move(engine, e.position);  // a second touch while one is held is a move
        break;
      case vm::InputEventType::PointerMove:
        if (hold_ != Hold::None) move(engine, e.position);
        break;
      case vm::InputEventType::PointerUp:
        if (hold_ != Hold::None) up(engine, e.position, t);
        break;
      case vm::InputEventType::KeyDown:
        if (e.key == vm::Key::Back) add(ActionKind::KeyDown, t);
        break;
      case vm::InputEventType::KeyUp:
        if (e.key == vm::Key::Back) add(ActionKind::KeyUp, t);
        break;
      case vm::InputEventType::Text: {
        // Typing runs on in one line, so that a blank between words is kept (a line cannot
        // start or end on one); a comment sign cannot be written at all.
        std::string text(in.queuedTextOf(e));
        std::erase(text, '#');
        // Pieces "a", " " and "b" become one action "a b" that keeps the time of "a". A blank
        // piece with no typing just before it is dropped.
        if (!out_.actions().empty() && out_.actions().back().kind == ActionKind::Type)
          out_.action(out_.actions().size() - 1).text += text;
        else if (text.find_first_not_of(" \t") != std::string::npos)
          add(ActionKind::Type, t, std::move(text));
        break;
      }
    }
  }
  // After the loop, so several moves in one frame give one value, taken from the last point.
  flushDrag(engine, t);
}

void InputRecorder::down(vm::Engine& engine, vm::Vec2 p, double t) {
  last_ = p;
  const vm::UiHit hit = engine.ui().raycast(p);
  vm::Selectable* s = hit.selectable;
  vm::Slider* throttle = throttleIn(engine);
  vm::Scrollbar* lever = leverIn(engine);
  // The throttle and the lever are tested before the named controls, since they are written as
  // values and not as a press.
  if (s && throttle && s == throttle) {
    hold_ = Hold::Throttle;
    dragTo_ = p;
    dragged_ = true;
    return;
  }
  if (s && lever && s == lever) {
    hold_ = Hold::Lever;
    dragTo_ = p;
    dragged_ = true;
    return;
  }
  // A script finds the control by name, so the name must lead back to this very object. Where
  // another object answers to it, the touch is written as a point.
  if (s && nameable(s->gameObject().name()) &&
      engine.world().find(s->gameObject().name()) == &s->gameObject()) {
    hold_ = Hold::Control;
    held_ = &s->gameObject();
    control_ = held_->name();
    // Taken before the add, so it is the place the press itself will fill; up() may turn that
    // entry into a tap.
    pressIndex_ = out_.actions().size();
    pressedAt_ = t;
    add(ActionKind::Press, t, control_);
    return;
  }
  hold_ = Hold::Free;
  add(ActionKind::PointerDown, t, {}, 0, vm::Screen::toReference(p));
}

void InputRecorder::move(vm::Engine&, vm::Vec2 p) {
  last_ = p;
  if (hold_ == Hold::Throttle || hold_ == Hold::Lever) {
    dragTo_ = p;
    dragged_ = true;
  }
}

// The value this frame's drag sets, as the script's own drag sets it.
void InputRecorder::flushDrag(vm::Engine& engine, double t) {
  if (!dragged_) return;
  dragged_ = false;
  if (hold_ == Hold::Throttle) {
    if (vm::Slider* s = throttleIn(engine)) {
      const float v = s->valueAt(dragTo_);
      // With the knob at 0.4, a drag point that also gives 0.4 is skipped if the last action was a
      // throttle one, but written if it was, say, a press.
      if (v != s->value() || out_.actions().empty() ||
          out_.actions().back().kind != ActionKind::Throttle)
        add(ActionKind::Throttle, t, {}, v);
    }
  } else if (hold_ == Hold::Lever) {
    if (vm::Scrollbar* s = leverIn(engine)) add(ActionKind::Lever, t, {}, s->valueAt(dragTo_));
  }
}

void InputRecorder::up(vm::Engine& engine, vm::Vec2 p, double t) {
  // The lift point counts as the drag's last point. The flush that follows must come while the
  // hold is still set, because flushDrag chooses by it, and before the lever's release is written.
  move(engine, p);
  switch (hold_) {
    case Hold::Throttle:
      flushDrag(engine, t);
      break;
    case Hold::Lever:
      flushDrag(engine, t);
      add(ActionKind::LeverRelease, t);
      break;
    case Hold::Control: {
      vm::UiHit hit = engine.ui().raycast(p);
      const bool over = hit.selectable && &hit.selectable->gameObject() == held_;
      const bool stillThere = engine.world().find(control_) == held_;
      // A press at index 7 with 8 actions written and the same time becomes a tap, with no release
      // added. If a back key came between, there are 9 actions, and the release is written on its
      // own to keep the order.
      if (over && pressedAt_ == t && pressIndex_ + 1 == out_.actions().size())
        out_.action(pressIndex_).kind = ActionKind::Tap;
      else if (over || stillThere)
        add(ActionKind::Release, t, control_);
      else
        add(ActionKind::PointerUp, t, {}, 0, vm::Screen::toReference(p));
      break;
    }
    case Hold::Free:
      add(ActionKind::PointerUp, t, {}, 0, vm::Screen::toReference(p));
      break;
    case Hold::None:
      break;
  }
  hold_ = Hold::None;
  held_ = nullptr;
}

// There is no engine here to look the control up, so its release goes by name without the check
// up() makes. The throttle needs no entry, as its drag has no release action.
void InputRecorder::letGo(double t) {
  if (hold_ == Hold::Lever) add(ActionKind::LeverRelease, t);
  if (hold_ == Hold::Control) add(ActionKind::Release, t, control_);
  if (hold_ == Hold::Free) add(ActionKind::PointerUp, t, {}, 0, vm::Screen::toReference(last_));
  hold_ = Hold::None;
  held_ = nullptr;
  dragged_ = false;
}

}  // namespace app::autopilot
