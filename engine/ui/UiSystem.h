#pragma once
// The widget model's engine side: the screen size, the canvases, pointer handling once a
// frame (press, drag, release, click, focus and typing) and the walk the front end draws.
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace vm {

class Engine;
class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class InputField;
class RectTransform;
class Selectable;
class TextMesh;

// One graphic to draw, in draw order (later ones on top).
struct UiDrawItem {
  const Canvas* canvas = nullptr;
  const Graphic* graphic = nullptr;
  const RectTransform* rectTransform = nullptr;
  Rect rect;        // screen px
  float alpha = 1;  // product of the CanvasGroup alphas above (its own object included)
  Color color;      // graphic colour times the tint of a Selectable targeting it
  float scale = 1;  // px per canvas unit, for font sizes
  int depth = 0;    // below the canvas object
};

struct UiHit {
  Graphic* graphic = nullptr;        // top-most raycast target under the point
  Selectable* selectable = nullptr;  // nearest enabled Selectable on it or above it
};

class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The UI system of the engine an object lives in (or the current engine's), or null.
  static UiSystem* of(const GameObject& obj);

  // Applies this frame's pointer, key and text events, in order, to the widgets.
  void processPointer();

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  void setScreenSize(int width, int height);

  // Hit test at a screen point (walks every canvas; not for use every frame).
  UiHit raycast(Vec2 screen) const;

  // As of this frame's last pointer event (kept while the pointer is still): the pointer is
  // over a raycast-target graphic / over one that belongs to a control.
  bool pointerOverUi() const { return overUi_; }
  bool pointerOverControl() const { return overControl_; }
  // The press now held (or released this frame) began over a UI graphic.
  bool pressStartedOverUi() const { return pressOverUi_; }

  // What the primary touch holds.
  Selectable* pressedControl() const { return pressed_[0]; }
  InputField* focusedField() const { return focused_; }

  // Every enabled graphic of every enabled, active canvas, in draw order: canvases by
  // sortingOrder, then creation order; within one, depth first in hierarchy order.
  template <class F>
  void forEachDrawItem(F&& f) const {
    using Fn = std::remove_reference_t<F>;
    walkDraw([](void* c, const UiDrawItem& it) { (*static_cast<Fn*>(c))(it); },
             const_cast<void*>(static_cast<const void*>(&f)));
  }
  // Root canvases in draw order.
  const std::vector<Canvas*>& canvasesInOrder() const;
  // Whether `c` is a CanvasGroup: one cast per component type, not per ask.
  bool isCanvasGroup(const Component& c) const;
  // World text, in order of attachment.
  const std::vector<TextMesh*>& textMeshes() const { return textMeshes_; }

  // Registration, from the components themselves.
  void addCanvas(Canvas& c);
  void removeCanvas(Canvas& c);
  void addTextMesh(TextMesh& t);
  void removeTextMesh(TextMesh& t);
  void forget(Selectable& s);        // drops a press it holds (no events)
  void setFocus(InputField* field);  // ends the previous field's edit

 private:
  using Visit = void (*)(void*, const UiDrawItem&);
  void walkDraw(Visit visit, void* ctx) const;
  void pointerDown(Vec2 p, int touch);
  void pointerMove(Vec2 p, int touch);
  void pointerUp(Vec2 p, int touch, bool cancelled);
  void updateHover(const UiHit& hit);

  Engine& engine_;
  int width_;
  int height_;
  std::vector<Canvas*> canvases_;
  mutable std::vector<Canvas*> order_;
  // What the tree walk takes each type of component for, found once per type.
  mutable std::unordered_map<const std::type_info*, std::uint8_t> roles_;
  std::vector<TextMesh*> textMeshes_;
  Selectable* pressed_[kTouchCount] = {};  // per touch; a control is held by one at most
  InputField* focused_ = nullptr;
  bool overUi_ = false;
  bool overControl_ = false;
  bool pressOverUi_ = false;
};

}  // namespace vm
