#pragma once
// Base of the controls that take pointer presses. The UI system hands a press to the
// nearest Selectable above the top-most raycast-target graphic under the pointer; the
// control reacts only if its object is active, it is enabled and interactable, and no
// CanvasGroup on its way up refuses interaction.
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Event.h"

namespace vm {

class Graphic;
class RectTransform;
class UiSystem;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Tints applied to the target graphic by state.
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // tinted by `colors` when drawn
  ColorBlock colors;

  Event<> onPointerDown;
  Event<> onPointerUp;

  bool isPressed() const { return pressed_; }
  // `interactable`, and no CanvasGroup above (this object included) refuses interaction.
  bool isInteractable() const;
  // Would take a press now: active, enabled and interactable.
  bool canReact() const { return isActiveAndEnabled() && isInteractable(); }
  // The tint for the current state.
  Color currentTint() const;
  RectTransform* rectTransform() const;

 protected:
  friend class UiSystem;
  // Called by the UI system, in pointer order, only for a control that reacted to the press;
  // drags only while it can still react.
  virtual void pointerPressed(Vec2 /*screen*/) {}
  virtual void pointerDragged(Vec2 /*screen*/) {}
  virtual void pointerReleased(Vec2 /*screen*/, bool /*stillOver*/) {}

  UiSystem* uiSystem() const;
  void onDetach() override;
  void onActiveChanged(bool active) override;

 private:
  bool pressed_ = false;
};

}  // namespace vm
