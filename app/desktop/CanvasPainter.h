#pragma once
// Draws the engine's canvases with ImGui draw lists, exactly over the rects the engine hit
// tests: images (plain, sprite, filled), text, the pressed and disabled looks of controls,
// slider and scrollbar handles at their values, the caret of a focused input field, canvas
// group alpha; and world text over the 3D view.
#include <vector>

#include "engine/ui/UiSystem.h"

struct ImDrawList;

namespace vm {
class Camera;
class Engine;
class TextMesh;
}  // namespace vm

namespace app {

class Gui;
class TextureCache;

class CanvasPainter {
 public:
  CanvasPainter(Gui& gui, TextureCache& textures) : gui_(gui), textures_(textures) {}

  // `seconds`: real time, for the caret's blink.
  void draw(vm::Engine& engine, ImDrawList& list, double seconds);
  // Once the frame's drawing has been handed over: reads the scene's depth under each world
  // text this frame showed or hid, for the next frame. Read here, it waits no longer than the
  // swap would; read while painting, it held the canvas until the scene was drawn.
  void readWorldTextDepths();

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
  // The viewport pixel under a screen point, if it lies in the view.
  static bool pixelOf(const DepthProbe& d, vm::Vec3 screen, int& x, int& y);
  static float depthAt(const DepthProbe& d, int x, int y);
  // Whether the scene's depth `depth` there lies nearer than the words at distance `z`.
  static bool nearer(const DepthProbe& d, float depth, float z);
  // The depth under a world text's spot, as read at the end of the frame before, if it was.
  const float* lastDepth(const vm::TextMesh* text) const;

  Gui& gui_;
  TextureCache& textures_;
  int screenHeight_ = 720;
  const vm::InputField* focused_ = nullptr;
  struct Spot {
    const vm::TextMesh* text;
    int x, y;  // viewport pixel
    float depth;
  };
  DepthProbe probe_;
  std::vector<Spot> spots_;      // this frame's, read at its end
  std::vector<Spot> lastSpots_;  // read at the end of frame `spotsFrame_`
  long spotsFrame_ = -1;
  long frame_ = 0;  // the engine's frame being painted
};

}  // namespace app
