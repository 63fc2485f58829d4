/*
 * Shows the throttle's position as a row of bars: start finds the bar objects by name and hides
 * them, then update shows or hides each one from the slider's value every frame. A bar with a null
 * pointer is skipped.
 */
#include "game/track/Accelerometer.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/Lookup.h"

namespace game {

namespace {

struct Bar {
  vm::GameObject* Accelerometer::*field;
  const char* name;
  float showAt;     // shown at or above
  float hideBelow;  // hidden below; for "20" this undoes the lower show test in the same frame
};

constexpr std::array<Bar, 5> kBars{{
    {&Accelerometer::n20, "20", 0.1f, 0.2f},
    {&Accelerometer::n40, "40", 0.4f, 0.4f},
    {&Accelerometer::n60, "60", 0.6f, 0.6f},
    {&Accelerometer::n80, "80", 0.8f, 0.8f},
    {&Accelerometer::n99, "99", 0.99f, 0.99f},
}};

}  // namespace

void Accelerometer::start() {
  for (const Bar& bar : kBars) this->*bar.field = lookUp(gameObject().world(), bar.name);
  for (const Bar& bar : kBars)
    if (vm::GameObject* obj = this->*bar.field) obj->setActive(false);
}

void Accelerometer::update() {
  if (!slider) return;
  const float v = slider->value();
  for (const Bar& bar : kBars)
    if (vm::GameObject* obj = this->*bar.field; obj && v >= bar.showAt) obj->setActive(true);
  // At 0.65 the first pass has lit 20, 40 and 60, and this one puts out 80 and 99. It must come
  // second, since at 0.15 both tests hold for 20.
  for (const Bar& bar : kBars)
    if (vm::GameObject* obj = this->*bar.field; obj && v < bar.hideBelow) obj->setActive(false);
}

}  // namespace game
