#pragma once
// Puts ImGui's draw data on the screen as its OpenGL 3 renderer would (the same blending,
// scissor, projection and pixel maths), but draws each run of plain fills (every corner on
// the font atlas's white texel, whose colour is exactly white) with a program that reads no
// texture: for a software rasteriser the read is most of a translucent fill's cost, and colour
// times white is the colour, so the pixels stay the same.
#include <cstddef>

#include "app/desktop/GlProgram.h"

struct ImDrawData;
struct ImDrawList;
struct ImDrawCmd;

namespace app {

class CanvasRenderer {
 public:
  CanvasRenderer();
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Into the bound framebuffer; leaves blending and the scissor test off.
  void draw(const ImDrawData& data);

 private:
  struct Pass {
    Pass(const char* fragment);
    GlProgram program;
    int projection = -1, texture = -1;
  };
  void drawCommand(const ImDrawList& list, const ImDrawCmd& cmd, const Pass*& bound);

  Pass textured_, plain_;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::size_t vertexBytes_ = 0, indexBytes_ = 0;
};

}  // namespace app
