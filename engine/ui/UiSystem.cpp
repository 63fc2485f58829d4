/*
 * Feeds input events to the widgets and walks the canvases for drawing and hit testing. Both uses
 * share walkTree, which passes rect, alpha, blocking and nearest control down the hierarchy, so
 * what is drawn on top is also what gets hit. A press is stored per touch in pressed_, and moves
 * and releases go to that control wherever the pointer is. Callbacks can deactivate controls or
 * shift focus, so state is updated before they run and forget clears pointers to controls that go
 * away.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentCall.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextMesh.h"

namespace vm {

namespace {

// What a subtree inherits from above.
struct Inherited {
  Rect rect;
  float scale = 1;
  float alpha = 1;
  bool blocks = true;
  Selectable* selectable = nullptr;  // nearest enabled one above or on the object
  int depth = 0;
};

// What the walk does with a component: the first of these types it is, and whether it draws.
enum Role : std::uint8_t { kOther, kRect, kGroup, kControl, kCanvas, kGraphic, kDraws = 0x80 };
using Roles = std::unordered_map<const std::type_info*, std::uint8_t>;

// A type's role is the same for all its components: cast once per type, not once per walk.
std::uint8_t roleOf(const Component& c, Roles& roles) {
  // On a reference typeid gives the object's dynamic type, so each derived class gets its own
  // entry.
  const std::type_info* type = &typeid(c);
  if (auto it = roles.find(type); it != roles.end()) return it->second;
  std::uint8_t role = kOther;
  if (dynamic_cast<const RectTransform*>(&c)) {
    role = kRect;
  } else if (dynamic_cast<const CanvasGroup*>(&c)) {
    role = kGroup;
  } else if (dynamic_cast<const Selectable*>(&c)) {
    role = kControl;
  } else if (dynamic_cast<const Canvas*>(&c)) {
    role = kCanvas;
  } else if (dynamic_cast<const Graphic*>(&c)) {
    role = kGraphic;
  }
  // Drawing is a separate bit, since a type that took an earlier role may be a Graphic as well.
  // Compare roles only after masking it off.
  if (dynamic_cast<const Graphic*>(&c)) role |= kDraws;
  roles.emplace(type, role);
  return role;
}

// Depth first over an active tree in draw order; `onGraphic(graphic, rect, inherited)` for
// every enabled graphic that has a rect.
template <class OnGraphic>
void walkTree(GameObject& obj, Inherited in, bool isRoot, OnGraphic& onGraphic, Roles& roles) {
  // Returning here also skips the whole subtree.
  if (!obj.activeInHierarchy() || obj.isDestroyed()) return;
  RectTransform* rt = nullptr;
  bool hasGraphic = false;
  // The first pass only gathers state. Graphics are reported in a second pass, so a group or
  // control affects its own object's graphics even when it comes later in the component list.
  for (const auto& up : obj.components()) {
    Component* c = up.get();
    if (c->isDestroyed()) continue;
    switch (roleOf(*c, roles) & ~kDraws) {
      case kRect:
        if (!rt) rt = static_cast<RectTransform*>(c);
        break;
      case kGroup: {
        auto* g = static_cast<CanvasGroup*>(c);
        // Under an inherited alpha of 0.5, a group with alpha 0.5 gives 0.25, or 0.5 if it ignores
        // its parents.
        in.alpha = g->ignoreParentGroups ? g->alpha : in.alpha * g->alpha;
        in.blocks = (g->ignoreParentGroups || in.blocks) && g->blocksRaycasts;
        break;
      }
      case kControl:
        // A disabled control leaves the one inherited from above in place.
        if (auto* s = static_cast<Selectable*>(c); s->enabled) in.selectable = s;
        break;
      case kCanvas:
        if (!static_cast<Canvas*>(c)->enabled) return;
        break;
      case kGraphic:
        hasGraphic = true;
        break;
      default:
        break;
    }
  }
  // The root keeps the rect from rootOf. An object without a RectTransform passes its parent's
  // rect on unchanged.
  if (!isRoot && rt) in.rect = rt->layout(in.rect, in.scale);
  if (hasGraphic && rt) {
    for (const auto& up : obj.components()) {
      if (!(roleOf(*up, roles) & kDraws)) continue;
      auto* g = static_cast<Graphic*>(up.get());
      if (g->enabled && !g->isDestroyed()) onGraphic(*g, in);
    }
  }
  ++in.depth;
  // By index: a callback may not change the hierarchy, but stay safe if it adds children.
  const auto& children = obj.transform().children();
  for (size_t i = 0; i < children.size(); ++i)
    walkTree(children[i]->gameObject(), in, false, onGraphic, roles);
}

Inherited rootOf(const Canvas& c) {
  Inherited in;
  in.rect = c.screenRect();
  in.scale = c.scaleFactor();
  return in;
}

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : engine_(engine),
      width_(std::max(1, engine.config().screenWidth)),
      height_(std::max(1, engine.config().screenHeight)) {
  canvases_.reserve(8);
  order_.reserve(8);
}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::of(const GameObject& obj) {
  // The object's own world comes first; the current engine is only a fallback.
  Engine* e = obj.world().engine();
  if (!e) e = Engine::currentOrNull();
  return e ? &e->ui() : nullptr;
}

void UiSystem::setScreenSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void UiSystem::addCanvas(Canvas& c) {
  canvases_.push_back(&c);
}
void UiSystem::removeCanvas(Canvas& c) {
  std::erase(canvases_, &c);
}
void UiSystem::addTextMesh(TextMesh& t) {
  textMeshes_.push_back(&t);
}
void UiSystem::removeTextMesh(TextMesh& t) {
  std::erase(textMeshes_, &t);
}

// Runs when a control is detached or goes inactive, so that pressed_ and focused_ don't keep
// pointing at it. A focused field loses focus here without onEndEdit.
void UiSystem::forget(Selectable& s) {
  for (Selectable*& p : pressed_)
    if (p == &s) p = nullptr;
  s.pressed_ = false;
  if (focused_ == &s) {
    focused_->focused_ = false;
    focused_ = nullptr;
  }
}

void UiSystem::setFocus(InputField* field) {
  // Focusing the same field again leaves its caret where it was.
  if (focused_ == field) return;
  InputField* old = focused_;
  // Focus moves before the old field's onEndEdit runs, so a handler that reads or changes the
  // focus sees the new state.
  focused_ = field;
  if (field) {
    field->focused_ = true;
    field->caret_ = static_cast<int>(field->text.size());
  }
  if (old) {
    old->focused_ = false;
    callComponent(*old, Callback::EndEdit, [&] { old->onEndEdit.invoke(old->text); });
  }
}

const std::vector<Canvas*>& UiSystem::canvasesInOrder() const {
  // The buffer is reused to avoid allocating, so the returned reference holds this result only
  // until the next call, which raycast and walkDraw also make.
  order_.clear();
  for (Canvas* c : canvases_)
    if (c->enabled && !c->isDestroyed() && c->gameObject().activeInHierarchy() && c->isRootCanvas())
      order_.push_back(c);
  // The id breaks ties, as std::sort doesn't keep equal elements in order.
  std::sort(order_.begin(), order_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->gameObject().id() < b->gameObject().id();
  });
  return order_;
}

bool UiSystem::isCanvasGroup(const Component& c) const {
  return (roleOf(c, roles_) & ~kDraws) == kGroup;
}

void UiSystem::walkDraw(Visit visit, void* ctx) const {
  // One item is refilled for each graphic, so a visitor that keeps it must copy it.
  UiDrawItem item;
  auto onGraphic = [&](const Graphic& g, const Inherited& in) {
    item.graphic = &g;
    item.rectTransform = g.rectTransform();
    item.rect = in.rect;
    item.alpha = in.alpha;
    item.scale = in.scale;
    item.depth = in.depth;
    // Only the control's targetGraphic is tinted; a label on the same button keeps its own colour.
    item.color = in.selectable && in.selectable->targetGraphic == &g
                     ? times(g.color, in.selectable->currentTint())
                     : g.color;
    visit(ctx, item);
  };
  for (Canvas* c : canvasesInOrder()) {
    item.canvas = c;
    walkTree(c->gameObject(), rootOf(*c), true, onGraphic, roles_);
  }
}

UiHit UiSystem::raycast(Vec2 screen) const {
  Graphic* top = nullptr;
  auto onGraphic = [&](const Graphic& g, const Inherited& in) {
    // Graphics arrive in draw order, so the last match is the top-most.
    if (in.blocks && g.raycastTarget && in.rect.contains(screen)) top = const_cast<Graphic*>(&g);
  };
  for (Canvas* c : canvasesInOrder())
    walkTree(c->gameObject(), rootOf(*c), true, onGraphic, roles_);

  UiHit hit;
  hit.graphic = top;
  if (!top) return hit;
  // The control found may still be unable to react; pointerDown checks that, and such a control
  // still stops the search from reaching one higher up.
  for (Transform* t = &top->transform(); t && !hit.selectable; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled && !s->isDestroyed()) {
        hit.selectable = s;
        break;
      }
  return hit;
}

void UiSystem::updateHover(const UiHit& hit) {
  overUi_ = hit.graphic != nullptr;
  overControl_ = hit.selectable != nullptr;
}

void UiSystem::pointerDown(Vec2 p, int touch) {
  const UiHit hit = raycast(p);
  Selectable* s = hit.selectable;
  // Only the primary touch moves focus. Pressing anything but the focused field ends its edit.
  if (touch == 0) {
    pressOverUi_ = hit.graphic != nullptr;
    if (focused_ && s != focused_) setFocus(nullptr);
  }
  // A control another finger holds stays that finger's.
  if (!s || !s->canReact() || s->pressed_) return;
  // Recorded before the callbacks so that forget can undo it.
  pressed_[touch] = s;
  s->pressed_ = true;
  callComponent(*s, Callback::PointerDown, [&] {
    s->onPointerDown.invoke();
    // An onPointerDown handler may have deactivated the control, in which case forget has emptied
    // the slot and the press goes no further.
    if (pressed_[touch] == s) s->pointerPressed(p);
  });
}

void UiSystem::pointerMove(Vec2 p, int touch) {
  // A control locked while held keeps the press but takes no drag until it is given back.
  if (Selectable* s = pressed_[touch]; s && s->canReact())
    callComponent(*s, Callback::PointerDrag, [&] { s->pointerDragged(p); });
}

void UiSystem::pointerUp(Vec2 p, int touch, bool cancelled) {
  Selectable* s = pressed_[touch];
  if (!s) return;
  // A cancelled touch never counts as released over the control, and skips the raycast.
  const bool over = !cancelled && raycast(p).selectable == s;
  // Cleared first, so handlers already see the control as released.
  pressed_[touch] = nullptr;
  s->pressed_ = false;
  callComponent(*s, Callback::PointerUp, [&] {
    s->onPointerUp.invoke();
    s->pointerReleased(p, over);
  });
}

void UiSystem::processPointer() {
  InputState& in = engine_.input();
  for (const InputEvent& e : in.events()) {
    switch (e.type) {
      case InputEventType::PointerDown:
        pointerDown(e.position, e.touch);
        break;
      case InputEventType::PointerMove:
        pointerMove(e.position, e.touch);
        break;
      case InputEventType::PointerUp:
        pointerUp(e.position, e.touch, e.cancelled);
        break;
      case InputEventType::KeyDown:
        // A focused field that can't react ignores keys but keeps its focus.
        if (!focused_ || !focused_->canReact()) break;
        if (e.key == Key::Backspace) {
          InputField* f = focused_;
          callComponent(*f, Callback::Keys, [&] { f->backspace(); });
        } else if (e.key == Key::Return) {
          // setFocus clears focused_, so the field is held in a local. Its onEndEdit runs before
          // onSubmit.
          InputField* f = focused_;
          setFocus(nullptr);
          callComponent(*f, Callback::EndEdit, [&] { f->onSubmit.invoke(f->text); });
        } else if (e.key == Key::Left) {
          focused_->moveCaret(-1);
        } else if (e.key == Key::Right) {
          focused_->moveCaret(1);
        }
        break;
      case InputEventType::KeyUp:
        break;
      case InputEventType::Text:
        if (InputField* f = focused_; f && f->canReact())
          callComponent(*f, Callback::Keys, [&] { f->insert(in.textOf(e)); });
        break;
    }
  }
  // One hit test after all events is enough, since only the final position matters. Frames without
  // pointer events skip the walk and keep the previous hover state.
  if (in.hasPointerEvents()) updateHover(raycast(in.pointerPosition()));
}

}  // namespace vm
