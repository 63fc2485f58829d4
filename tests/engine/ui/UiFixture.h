#pragma once
// A running engine with one canvas, and helpers that act through the pointer path.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace vm::testing {

inline EngineConfig screenOf(int w, int h) {
  EngineConfig c;
  c.screenWidth = w;
  c.screenHeight = h;
  return c;
}

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(int w = 1280, int h = 720) : engine(screenOf(w, h)) {
    canvasObject = &world.create("Canvas");
    canvasObject->addComponent<RectTransform>();
    canvas = &canvasObject->addComponent<Canvas>();
  }

  // A widget of `size` canvas units whose centre sits at `centre` (canvas units from the
  // canvas's bottom left).
  GameObject& widget(const std::string& name, Vec2 centre, Vec2 size,
                     GameObject* parent = nullptr) {
    GameObject& o = world.create(name, &(parent ? *parent : *canvasObject).transform());
    auto& rt = o.addComponent<RectTransform>();
    rt.place({0, 0}, centre, size);
    rt.pivot = {0.5f, 0.5f};
    return o;
  }
  // A button with its own image, counting clicks.
  Button& button(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = widget(name, centre, size, parent);
    o.addComponent<Image>();
    auto& b = o.addComponent<Button>();
    b.onClick.addListener([this, name] { clicks += name + ";"; });
    return b;
  }

  void frame() { engine.step(1.0f / 60); }
  void tap(Vec2 p) {
    engine.input().pointerDown(p);
    engine.input().pointerUp(p);
    frame();
  }
  void down(Vec2 p) {
    engine.input().pointerDown(p);
    frame();
  }
  void move(Vec2 p) {
    engine.input().pointerMove(p);
    frame();
  }
  void up(Vec2 p) {
    engine.input().pointerUp(p);
    frame();
  }
  static Vec2 centreOf(const Component& c) {
    return ui::screenPointOf(*c.getComponent<RectTransform>());
  }

  Engine engine;
  World& world = engine.world();
  UiSystem& ui = engine.ui();
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  std::string clicks;
};

}  // namespace vm::testing
