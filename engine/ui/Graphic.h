#pragma once
// Something drawn on a canvas; the hit-test target of pointer presses.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vm {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  bool enabled = true;

  RectTransform* rectTransform() const;
  // Drawn and hit-testable: enabled, and the object active in the hierarchy.
  bool isActiveAndEnabled() const;
};

}  // namespace vm
