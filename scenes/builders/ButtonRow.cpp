/*
 * update() packs the shown buttons into a bit mask and moves them only when that mask changes; the
 * initial all-ones mask forces the first layout.
 */
#include "scenes/builders/ButtonRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace scenes {

void ButtonRow::start() {
  update();
}

void ButtonRow::update() {
  unsigned shown = 0;
  int n = 0;
  for (int i = 0; i < count; ++i)
    if (buttons[i]->gameObject().activeSelf()) {
      shown |= 1u << i;
      ++n;
    }
  if (shown == laidOut_) return;
  laidOut_ = shown;
  // Centre of the leftmost button: three shown at the default sizes give -420 + 130 = -290, then 0
  // and 290.
  float x = -(static_cast<float>(n) * width + static_cast<float>(n - 1) * gap) / 2 + width / 2;
  for (int i = 0; i < count; ++i)
    if (shown & (1u << i)) {
      buttons[i]->anchoredPosition.x = x;
      x += width + gap;
    }
}

}  // namespace scenes
