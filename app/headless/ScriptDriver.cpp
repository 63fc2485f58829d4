/*
 * Turns script actions into pointer, key and text input on the engine. apply() walks the list
 * once, with next_ as its place, and hands each due action to run(), which perform() also calls
 * directly. Widgets are looked up when the action runs, so a script can name objects that appear
 * during play. Lever actions share leverHeld_ and leverPoint_, so a lever can stay pressed over
 * several frames.
 */
#include "app/headless/ScriptDriver.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "scenes/builders/Names.h"

namespace app {

ScriptDriver::ScriptDriver(std::vector<ScriptAction> actions, std::string fileName)
    : actions_(std::move(actions)), fileName_(std::move(fileName)) {}

void ScriptDriver::apply(vm::Engine& engine, double unscaledTime) {
  constexpr double kSlack = 1e-9;  // a frame that starts at the action's time takes it
  // The walk stops at the first action that is not yet due, so one with an earlier time behind it
  // waits too. next_ moves on before run() is entered: an action that throws is not tried again.
  while (next_ < actions_.size() && actions_[next_].time <= unscaledTime + kSlack)
    run(engine, actions_[next_++]);
}

void ScriptDriver::run(vm::Engine& engine, const ScriptAction& a) {
  // Builds the error without throwing it, so each caller writes the throw itself. The message
  // starts with file and line, as in "run.txt:12: ".
  auto fail = [&](const std::string& why) {
    return ScriptError(fileName_ + ":" + std::to_string(a.line) + ": " + why);
  };
  auto widget = [&](const std::string& name) -> vm::GameObject& {
    vm::GameObject* obj = engine.world().find(name);
    if (!obj) throw fail("no active object named " + quotedWord(name));
    return *obj;
  };
  auto centreOf = [&](vm::GameObject& obj) {
    auto* rt = obj.getComponent<vm::RectTransform>();
    if (!rt) throw fail(quotedWord(obj.name()) + " is not a widget");
    return vm::ui::screenPointOf(*rt);
  };
  vm::InputState& in = engine.input();

  switch (a.kind) {
    case ActionKind::Throttle: {
      auto* slider = widget(scenes::names::kThrottle).getComponent<vm::Slider>();
      if (!slider) throw fail("the throttle has no slider");
      // The press lands where the slider stands now, and the drag then ends at the wanted value.
      // All three events are queued in one call, so no frame passes between press and release.
      vm::Vec2 from = vm::ui::pointOnSlider(*slider, slider->value());
      vm::Vec2 to = vm::ui::pointOnSlider(*slider, a.value);
      in.pointerDown(from);
      in.pointerMove(to);
      in.pointerUp(to);
      break;
    }
    case ActionKind::Lever: {
      auto* bar = widget(scenes::names::kSwitchLever).getComponent<vm::Scrollbar>();
      if (!bar) throw fail("the lever has no scrollbar");
      vm::Vec2 to = vm::ui::pointOnScrollbar(*bar, a.value);
      // Only the first lever action presses. While the lever is held, a later one just moves the
      // pointer: "lever 0.2" and then "lever 0.8" make one drag with one press.
      if (!leverHeld_) in.pointerDown(vm::ui::pointOnScrollbar(*bar, bar->value()));
      in.pointerMove(to);
      leverPoint_ = to;
      leverHeld_ = true;
      break;
    }
    case ActionKind::LeverRelease:
      // The pointer goes up where the last lever action left it. Without a held lever this does
      // nothing, so a spare release is harmless to the script.
      if (leverHeld_) in.pointerUp(leverPoint_);
      leverHeld_ = false;
      break;
    case ActionKind::Press:
      in.pointerDown(centreOf(widget(a.text)));
      break;
    case ActionKind::Release:
      in.pointerUp(centreOf(widget(a.text)));
      break;
    case ActionKind::Tap: {
      // A video on screen takes the tap on its skip control.
      vm::AdService& ads = engine.services().ads();
      // This comes before the lookup by name, which throws when the world has no such object. With
      // no ad showing, the name is looked up like that of another widget.
      if (a.text == vm::kSkipControl && ads.showing()) {
        ads.finishShow(vm::ShowCompletionState::SKIPPED);
        break;
      }
      vm::Vec2 p = centreOf(widget(a.text));
      in.pointerDown(p);
      in.pointerUp(p);
      break;
    }
    case ActionKind::KeyDown:
      in.keyDown(vm::Key::Back);
      break;
    case ActionKind::KeyUp:
      in.keyUp(vm::Key::Back);
      break;
    case ActionKind::Type:
      in.typeText(a.text);
      break;
    case ActionKind::PointerDown:
      // Script points are in reference-canvas units, while the input takes screen points, so they
      // are converted when the action runs.
      in.pointerDown(vm::Screen::fromReference({a.x, a.y}));
      break;
    case ActionKind::PointerUp:
      in.pointerUp(vm::Screen::fromReference({a.x, a.y}));
      break;
  }
}

}  // namespace app
