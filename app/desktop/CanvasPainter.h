#pragma once
// Draws the engine's canvases with ImGui draw lists, exactly over the rects the engine hit
// tests: images (plain, sprite, filled), text, the pressed and disabled looks of controls,
// slider and scrollbar handles at their values, the caret of a focused input field, canvas
// group alpha; and world text over the 3D view.
#include "engine/ui/UiSystem.h"

struct ImDrawList;

namespace vm {
class Camera;
class Engine;
}  // namespace vm

namespace app {

class Gui;
class TextureCache;

class CanvasPainter {
 public:
  CanvasPainter(Gui& gui, TextureCache& textures) : gui_(gui), textures_(textures) {}

  // `seconds`: real time, for the caret's blink.
  void draw(vm::Engine& engine, ImDrawList& list, double seconds);

 private:
  void drawItem(const vm::UiDrawItem& item, ImDrawList& list, double seconds);
  void drawWorldText(vm::Engine& engine, ImDrawList& list);
  // What a depth read of one screen point needs, taken once a frame.
  struct DepthProbe {
    int viewport[4] = {0, 0, 0, 0};
    float sx = 1, sy = 1;  // canvas pixels to viewport pixels
    float nearClip = 0.3f, farClip = 1000;
  };
  DepthProbe depthProbe(const vm::Camera& cam, int screenWidth) const;
  static bool behindTheScene(const DepthProbe& d, vm::Vec3 screen);

  Gui& gui_;
  TextureCache& textures_;
  int screenHeight_ = 720;
  const vm::InputField* focused_ = nullptr;
};

}  // namespace app
