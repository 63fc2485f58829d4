#pragma once
#include "engine/scene/Component.h"

namespace vm {

// Settings for a whole subtree: its alpha multiplies into every widget's, `interactable`
// false refuses presses on every control in it, and `blocksRaycasts` false takes it out of
// hit testing (presses reach what is below). ignoreParentGroups stops the groups above.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace vm
