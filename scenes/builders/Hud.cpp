/*
 * Builds the canvas first and then hangs each control on it as a named widget: an object with a
 * placed RectTransform, plus the component that makes it a slider, button or readout. The returned
 * Hud points at the parts a caller wires further; the gauge's bars are reached through their
 * parent or by name.
 */
#include "scenes/builders/Hud.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/builders/Names.h"

namespace scenes {

namespace {

// The anchor picks a point of the parent, (1, 0) being the bottom right, and pos is the offset
// from it. Controls on the right or top edge therefore have negative offsets, which bring them
// inward.
vm::GameObject& widget(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec2 anchor,
                       vm::Vec2 pos, vm::Vec2 size) {
  vm::GameObject& o = w.create(name, &parent.transform());
  o.addComponent<vm::RectTransform>().place(anchor, pos, size);
  return o;
}

vm::Image& panel(vm::GameObject& o, vm::Color c) {
  auto& img = o.addComponent<vm::Image>();
  img.color = c;
  return img;
}

}  // namespace

Hud buildHud(vm::World& w) {
  Hud hud;
  vm::GameObject& canvas = w.create(names::kCanvas);
  canvas.addComponent<vm::Canvas>();
  canvas.addComponent<vm::RectTransform>().fillParent();
  hud.canvas = &canvas;

  // Throttle: a tall slider at the right, pushed up to go faster.
  vm::GameObject& throttle = widget(w, names::kThrottle, canvas, {1, 0}, {-110, 210}, {90, 360});
  auto& slider = throttle.addComponent<vm::Slider>();
  slider.direction = vm::SlideDirection::BottomToTop;
  // The background image sits on the slider's own object and doubles as its target graphic; the
  // two buttons below are set up the same way.
  slider.targetGraphic = &panel(throttle, {0.2f, 0.2f, 0.25f, 0.85f});
  hud.throttle = &slider;

  // Gauge: five bars beside the throttle that light up as it is pushed.
  vm::GameObject& gauge = widget(w, names::kGauge, canvas, {1, 0}, {-190, 210}, {30, 360});
  // Bar offsets run -144, -72, 0, 72, 144 about the gauge's middle. Five steps of 72 fill its
  // height of 360, and bars 60 tall leave gaps of 12.
  float y = -144;
  for (const char* bar : names::kGaugeBars) {
    vm::GameObject& b = widget(w, bar, gauge, {0.5f, 0.5f}, {0, y}, {26, 60});
    auto& img = panel(b, {0.3f, 0.9f, 0.3f, 1});
    // The bars are display only, so they must not catch touches; the speedometer text is set
    // likewise.
    img.raycastTarget = false;
    y += 72;
  }
  hud.gauge = &gauge;

  vm::GameObject& stop = widget(w, names::kStopButton, canvas, {0, 0}, {150, 150}, {170, 170});
  hud.stopButton = &stop.addComponent<vm::Button>();
  hud.stopButton->targetGraphic = &panel(stop, {0.85f, 0.1f, 0.1f, 1});

  vm::GameObject& cam = widget(w, names::kCameraButton, canvas, {1, 1}, {-90, -60}, {110, 80});
  hud.cameraButton = &cam.addComponent<vm::Button>();
  hud.cameraButton->targetGraphic = &panel(cam, {0.9f, 0.9f, 0.9f, 0.9f});

  vm::GameObject& speedo = widget(w, names::kSpeedometer, canvas, {0.5f, 1}, {0, -55}, {220, 70});
  auto& text = speedo.addComponent<vm::Text>();
  text.text.assign(1, '0');
  text.fontSize = 44;
  text.alignment = vm::TextAnchor::MiddleCenter;
  text.raycastTarget = false;
  hud.speedometer = &text;
  return hud;
}

}  // namespace scenes
