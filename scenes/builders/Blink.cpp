/*
 * start() keeps the image's colour as the lit one; update() writes it back with alpha zeroed once
 * the phase reaches half the period.
 */
#include "scenes/builders/Blink.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace scenes {

void Blink::start() {
  image_ = gameObject().getComponent<vm::Image>();
  if (image_) lit_ = image_->color;
}

void Blink::update() {
  if (!image_ || period <= 0) return;
  phase_ = std::fmod(phase_ + vm::Time::deltaTime(), period);
  vm::Color c = lit_;
  if (phase_ >= period / 2) c.a = 0;
  image_->color = c;
}

}  // namespace scenes
