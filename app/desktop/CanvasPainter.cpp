#include "app/desktop/CanvasPainter.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "app/desktop/ControlIcons.h"
#include "app/desktop/Gui.h"
#include "app/desktop/TextureCache.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/SlideAxis.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace app {

namespace {

constexpr double kCaretBlinkSeconds = 0.53;

ImU32 colour(vm::Color c, float alpha = 1) {
  auto byte = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

vm::Color shade(vm::Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

vm::Color greyed(vm::Color c) {
  const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {l, l, l, c.a};
}

// Screen rect (y up, origin bottom left) to ImGui corners (y down).
struct Box {
  ImVec2 min, max;
};
// The stretch of `b` across its track at `at`, `length` long along a horizontal or vertical
// track: where a handle sits.
Box bandAcross(const Box& b, ImVec2 at, bool horizontal, float length) {
  if (horizontal) return {{at.x - length / 2, b.min.y}, {at.x + length / 2, b.max.y}};
  return {{b.min.x, at.y - length / 2}, {b.max.x, at.y + length / 2}};
}
Box boxOf(const vm::Rect& r, int screenHeight) {
  const float h = float(screenHeight);
  return {{r.x, h - r.yMax()}, {r.xMax(), h - r.y}};
}
ImVec2 pointOf(vm::Vec2 p, int screenHeight) {
  return {p.x, float(screenHeight) - p.y};
}

// The control drawn with this graphic: the selectable that targets it, or the one on its
// object when that has no target.
const vm::Selectable* controlOf(const vm::Graphic& g) {
  const auto* s = g.getComponent<vm::Selectable>();
  if (!s || !s->enabled) return nullptr;
  if (s->targetGraphic && s->targetGraphic != &g) return nullptr;
  if (!s->targetGraphic && g.getComponent<vm::Graphic>() != &g) return nullptr;
  return s;
}

void fillImage(ImDrawList& list, const vm::Image& img, Box b, ImU32 col, unsigned texture,
               float rounding) {
  const ImTextureID tex = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture));
  const float amount = std::clamp(img.fillAmount, 0.0f, 1.0f);
  if (img.type == vm::Image::Type::Filled && amount < 1) {
    if (amount <= 0) return;
    if (img.fillMethod == vm::Image::FillMethod::Horizontal) {
      b.max.x = b.min.x + (b.max.x - b.min.x) * amount;
    } else if (img.fillMethod == vm::Image::FillMethod::Vertical) {
      b.min.y = b.max.y - (b.max.y - b.min.y) * amount;
    } else {
      // Clockwise from the top.
      const ImVec2 c{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
      const float r = std::max(b.max.x - b.min.x, b.max.y - b.min.y) / 2;
      const float a0 = -vm::math::kPi / 2;
      list.PushClipRect(b.min, b.max, true);
      list.PathLineTo(c);
      list.PathArcTo(c, r * 1.42f, a0, a0 + 2 * vm::math::kPi * amount, 48);
      list.PathFillConvex(col);
      list.PopClipRect();
      return;
    }
  }
  if (texture)
    list.AddImageRounded(tex, b.min, b.max, {0, 0}, {1, 1}, col, rounding);
  else
    list.AddRectFilled(b.min, b.max, col, rounding);
}

// The look of a control's own graphic: raised when up, sunk when held, flat and grey when
// it takes no presses.
void controlFrame(ImDrawList& list, const vm::Selectable& s, Box b, float alpha, float rounding) {
  const float w = std::max(1.0f, std::min(b.max.x - b.min.x, b.max.y - b.min.y) * 0.04f);
  if (!s.isInteractable()) {
    list.AddRect(b.min, b.max, colour({0.35f, 0.35f, 0.35f, 0.8f}, alpha), rounding, 0, w);
    return;
  }
  if (s.isPressed()) {
    list.AddRect(b.min, b.max, colour({0, 0, 0, 0.55f}, alpha), rounding, 0, w * 2);
  } else {
    list.AddRect({b.min.x, b.min.y + w}, {b.max.x, b.max.y}, colour({0, 0, 0, 0.35f}, alpha),
                 rounding, 0, w);
    list.AddRect(b.min, b.max, colour({1, 1, 1, 0.45f}, alpha), rounding, 0, w * 0.75f);
  }
}

void sliderHandle(ImDrawList& list, const vm::Slider& s, const vm::Rect& r, float alpha, int sh) {
  const bool h = vm::slide::horizontal(s.direction);
  const Box b = boxOf(r, sh);
  const ImVec2 at = pointOf(vm::ui::pointOnSlider(s, s.value()), sh);
  const ImVec2 start = pointOf(vm::ui::pointOnSlider(s, s.minValue), sh);
  const float across = h ? r.height : r.width;
  const float thick = std::max(4.0f, (h ? r.width : r.height) * 0.06f);
  const bool live = s.isInteractable();
  // The filled part of the groove, from the start to the value.
  const float g = across * 0.18f;
  if (h)
    list.AddRectFilled({std::min(start.x, at.x), at.y - g}, {std::max(start.x, at.x), at.y + g},
                       colour({0.3f, 0.85f, 0.35f, 0.9f}, alpha), g);
  else
    list.AddRectFilled({at.x - g, std::min(start.y, at.y)}, {at.x + g, std::max(start.y, at.y)},
                       colour({0.3f, 0.85f, 0.35f, 0.9f}, alpha), g);
  const vm::Color knob = s.isPressed() ? vm::Color{0.75f, 0.75f, 0.78f, 1}
                         : live        ? vm::Color{0.95f, 0.95f, 0.97f, 1}
                                       : vm::Color{0.55f, 0.55f, 0.55f, 0.7f};
  const auto [lo, hi] = bandAcross(b, at, h, thick);
  list.AddRectFilled(lo, hi, colour(knob, alpha), thick * 0.3f);
  list.AddRect(lo, hi, colour({0, 0, 0, 0.6f}, alpha), thick * 0.3f, 0, 2);
}

void scrollbarHandle(ImDrawList& list, const vm::Scrollbar& s, const vm::Rect& r, float alpha,
                     int sh) {
  const bool h = vm::slide::horizontal(s.direction);
  const ImVec2 at = pointOf(vm::ui::pointOnScrollbar(s, s.value()), sh);
  const Box b = boxOf(r, sh);
  const float len = (h ? r.width : r.height) * std::clamp(s.size, 0.02f, 1.0f);
  const auto [lo, hi] = bandAcross(b, at, h, len);
  const vm::Color knob = s.isPressed()        ? vm::Color{0.95f, 0.75f, 0.2f, 1}
                         : s.isInteractable() ? vm::Color{0.95f, 0.85f, 0.35f, 1}
                                              : vm::Color{0.55f, 0.55f, 0.55f, 0.7f};
  const float round = std::min(hi.x - lo.x, hi.y - lo.y) * 0.25f;
  list.AddRectFilled(lo, hi, colour(knob, alpha), round);
  list.AddRect(lo, hi, colour({0, 0, 0, 0.6f}, alpha), round, 0, 2);
}

// A label anywhere under the control.
bool hasLabel(const vm::GameObject& obj) {
  if (const auto* t = obj.getComponent<vm::Text>(); t && !t->text.empty()) return true;
  for (const vm::Transform* child : obj.transform().children())
    if (child->gameObject().activeInHierarchy() && hasLabel(child->gameObject())) return true;
  return false;
}

// Dark on light buttons, white on dark ones.
vm::Color iconColour(vm::Color under) {
  const float l = 0.3f * under.r + 0.59f * under.g + 0.11f * under.b;
  return l > 0.6f ? vm::Color{0.15f, 0.15f, 0.18f, 1} : vm::Color{1, 1, 1, 1};
}

ImVec2 textOrigin(ImVec2 size, Box b, vm::TextAnchor a) {
  const int col = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
  const float x = col == 0   ? b.min.x
                  : col == 1 ? (b.min.x + b.max.x - size.x) / 2
                             : b.max.x - size.x;
  const float y = row == 0   ? b.min.y
                  : row == 1 ? (b.min.y + b.max.y - size.y) / 2
                             : b.max.y - size.y;
  return {x, y};
}

}  // namespace

void CanvasPainter::drawItem(const vm::UiDrawItem& item, ImDrawList& list, double seconds) {
  const vm::Graphic& g = *item.graphic;
  const Box b = boxOf(item.rect, screenHeight_);
  const float alpha = std::clamp(item.alpha, 0.0f, 1.0f);
  if (alpha <= 0) return;
  const vm::Selectable* control = controlOf(g);

  if (const auto* img = dynamic_cast<const vm::Image*>(&g)) {
    vm::Color c = item.color;
    if (control && !control->isInteractable()) c = greyed(c);
    if (control && control->isPressed()) c = shade(c, 0.85f);
    const float rounding = control ? std::min(b.max.x - b.min.x, b.max.y - b.min.y) * 0.14f : 0.0f;
    // A partly filled image squeezes its sprite: count it as drawn small.
    const bool whole = img->type != vm::Image::Type::Filled || img->fillAmount >= 1;
    const unsigned tex =
        textures_.sprite(img->sprite, whole ? b.max.x - b.min.x : 0, whole ? b.max.y - b.min.y : 0);
    fillImage(list, *img, b, colour(c, alpha), tex, rounding);
    if (dynamic_cast<const vm::Button*>(control)) {
      controlFrame(list, *control, b, alpha, rounding);
      if (!tex && !hasLabel(g.gameObject()))
        drawControlIcon(list, g.gameObject().name(), b.min, b.max,
                        colour(iconColour(c), alpha * (control->isInteractable() ? 1 : 0.5f)));
    }
  } else if (const auto* text = dynamic_cast<const vm::Text*>(&g)) {
    ImFont* font =
        text->fontStyle == vm::FontStyle::Bold || text->fontStyle == vm::FontStyle::BoldAndItalic
            ? gui_.bold()
            : gui_.regular();
    const float px = std::max(1.0f, float(text->fontSize) * item.scale);
    const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, 0, text->text.c_str());
    const ImVec2 at = textOrigin(size, b, text->alignment);
    list.AddText(font, px, at, colour(item.color, alpha), text->text.c_str());
    // The caret of the field this text shows.
    if (focused_ && focused_->textComponent == text &&
        std::fmod(seconds, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds) {
      const std::string& s = text->text;
      const size_t caret = std::min(static_cast<size_t>(focused_->caretPosition()), s.size());
      const float x = at.x + font->CalcTextSizeA(px, FLT_MAX, 0, s.data(), s.data() + caret).x;
      list.AddLine({x + 1, at.y}, {x + 1, at.y + px}, colour(item.color, alpha),
                   std::max(1.5f, px * 0.07f));
    }
  }

  if (control && g.getComponent<vm::Graphic>() == &g) {
    if (const auto* slider = dynamic_cast<const vm::Slider*>(control);
        slider && !slider->handleRect)
      sliderHandle(list, *slider, item.rect, alpha, screenHeight_);
    if (const auto* bar = dynamic_cast<const vm::Scrollbar*>(control); bar && !bar->handleRect)
      scrollbarHandle(list, *bar, item.rect, alpha, screenHeight_);
  }
}

// Signs and boards carry their words as world text, which is painted over the drawn scene;
// a word whose spot in the depth buffer holds something nearer (the train, a wall, the board's
// own back) is hidden behind it. The scene's depth is still in the frame buffer here.
CanvasPainter::DepthProbe CanvasPainter::depthProbe(const vm::Camera& cam, int screenWidth) const {
  DepthProbe d;
  glGetIntegerv(GL_VIEWPORT, d.viewport);
  d.sx = float(d.viewport[2]) / float(std::max(1, screenWidth));
  d.sy = float(d.viewport[3]) / float(std::max(1, screenHeight_));
  d.nearClip = cam.nearClipPlane;
  d.farClip = cam.farClipPlane;
  return d;
}

bool CanvasPainter::pixelOf(const DepthProbe& d, vm::Vec3 screen, int& x, int& y) {
  x = GLint(screen.x * d.sx);
  y = GLint(screen.y * d.sy);
  return x >= 0 && y >= 0 && x < d.viewport[2] && y < d.viewport[3];
}

float CanvasPainter::depthAt(const DepthProbe& d, int x, int y) {
  GLfloat depth = 1;
  glReadPixels(d.viewport[0] + x, d.viewport[1] + y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  return depth;
}

bool CanvasPainter::nearer(const DepthProbe& d, float depth, float z) {
  if (depth >= 1) return false;  // sky
  // Window depth back to distance along the view, for the camera's -1..1 clip range.
  const float n = d.nearClip, f = d.farClip;
  const float ndc = 2 * depth - 1;
  const float scene = 2 * f * n / ((f + n) - ndc * (f - n));
  // The words stand a little off their face; depth precision thins out with distance.
  return scene < z - (0.15f + 0.01f * z);
}

const float* CanvasPainter::lastDepth(const vm::TextMesh* text) const {
  // Game frames may pass between two drawn ones (several at once when behind, or a
  // fast-forward between snapshots): a read older than that is not this view's.
  constexpr long kMostFramesBetweenDraws = 8;
  if (spotsFrame_ < 0 || frame_ < spotsFrame_ || frame_ - spotsFrame_ > kMostFramesBetweenDraws)
    return nullptr;
  for (const Spot& s : lastSpots_)
    if (s.text == text) return &s.depth;
  return nullptr;
}

void CanvasPainter::readWorldTextDepths() {
  for (Spot& s : spots_) s.depth = depthAt(probe_, s.x, s.y);
  std::swap(spots_, lastSpots_);
  spots_.clear();
  spotsFrame_ = frame_;
}

// The cosine between a world text's face and the line to the eye below which it counts as seen
// edge-on (about 75 degrees off square).
constexpr float kEdgeOn = 0.25f;

void CanvasPainter::drawWorldText(vm::Engine& engine, ImDrawList& list) {
  const vm::Camera* cam = engine.render().mainCamera();
  if (!cam) return;
  const float tanHalf = std::tan(cam->fieldOfView * 0.5f * vm::math::kDeg2Rad);
  const vm::Vec3 eye = cam->transform().position();
  probe_ = depthProbe(*cam, engine.ui().screenWidth());
  for (const vm::TextMesh* t : engine.ui().textMeshes()) {
    if (t->isDestroyed() || !t->gameObject().activeInHierarchy() || t->text.empty()) continue;
    const vm::Vec3 spot = t->transform().position();
    const vm::Vec3 p = cam->worldToScreenPoint(spot);
    if (p.z <= cam->nearClipPlane || p.z >= cam->farClipPlane) continue;
    // The words are painted flat to the screen: a face seen nearly edge-on would show them
    // whole and huge beside it, so they go once their face turns away.
    const vm::Vec3 toEye = eye - spot;
    if (std::abs(glm::dot(t->transform().forward(), toEye)) < kEdgeOn * glm::length(toEye))
      continue;
    // Font units to metres to pixels at that depth.
    const float metres = t->characterSize * float(t->fontSize > 0 ? t->fontSize : 10) * 0.1f;
    const float px = metres * float(screenHeight_) / (2 * p.z * tanHalf);
    if (px < 3) continue;
    // Hidden by what the depth buffer holds nearer at its spot: as read at the end of the frame
    // before when the word was there, else read now, once the scene is drawn.
    int x = 0, y = 0;
    if (pixelOf(probe_, p, x, y)) {
      spots_.push_back({t, x, y, 1});
      const float* last = lastDepth(t);
      if (nearer(probe_, last ? *last : depthAt(probe_, x, y), p.z)) continue;
    }
    const ImVec2 size = gui_.regular()->CalcTextSizeA(px, FLT_MAX, 0, t->text.c_str());
    const Box around{{p.x, float(screenHeight_) - p.y}, {p.x, float(screenHeight_) - p.y}};
    const ImVec2 at = textOrigin(size, around, t->anchor);
    list.AddText(gui_.regular(), px, at, colour(t->color), t->text.c_str());
  }
}

void CanvasPainter::draw(vm::Engine& engine, ImDrawList& list, double seconds) {
  screenHeight_ = engine.ui().screenHeight();
  focused_ = engine.ui().focusedField();
  frame_ = engine.time().frameCount;
  drawWorldText(engine, list);
  engine.ui().forEachDrawItem([&](const vm::UiDrawItem& item) { drawItem(item, list, seconds); });
  // A focused field without a text label of its own shows its text and caret itself.
  if (focused_ && !focused_->textComponent)
    if (const auto* rt = focused_->rectTransform()) {
      const Box b = boxOf(rt->screenRect(), screenHeight_);
      const float px = (b.max.y - b.min.y) * 0.6f;
      const ImVec2 at{b.min.x + px * 0.3f, (b.min.y + b.max.y - px) / 2};
      list.AddText(gui_.regular(), px, at, IM_COL32(20, 20, 20, 255), focused_->text.c_str());
      const size_t caret =
          std::min(static_cast<size_t>(focused_->caretPosition()), focused_->text.size());
      const float x = at.x + gui_.regular()
                                 ->CalcTextSizeA(px, FLT_MAX, 0, focused_->text.data(),
                                                 focused_->text.data() + caret)
                                 .x;
      if (std::fmod(seconds, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds)
        list.AddLine({x + 1, at.y}, {x + 1, at.y + px}, IM_COL32(20, 20, 20, 255), 2);
    }
}

}  // namespace app
