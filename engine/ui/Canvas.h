#pragma once
// The root of a widget tree, drawn over the screen. Canvases draw in increasing sortingOrder
// (ties: creation order); within one, later in the hierarchy draws on top. A canvas nested
// under another canvas's widgets is laid out and drawn as part of that one.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace vm {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  int sortingOrder = 0;
  bool enabled = true;  // a disabled canvas is neither drawn nor hit

  // Pixels per canvas unit: min(screenW / refW, screenH / refH).
  float scaleFactor() const;
  // The screen, in px.
  Rect screenRect() const;
  // True unless it lies under another canvas's widgets.
  bool isRootCanvas() const;

 protected:
  void onAttach() override;
  void onDetach() override;
};

}  // namespace vm
