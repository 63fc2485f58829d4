#pragma once
// Dear ImGui as a drawing library: one context with the OpenGL 3 renderer and the UI fonts.
// The game's widgets keep their own state in the engine; nothing here takes input.
#include <cstdint>

#include "app/desktop/UiFonts.h"

struct ImDrawList;
struct ImFont;

namespace app {

class Gui {
 public:
  // Takes the fonts (see UiFonts.h); a missing font file is logged here.
  explicit Gui(UiFonts fonts);
  ~Gui();
  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;

  void beginFrame(int width, int height, float seconds);
  // Everything drawn this frame, in order.
  ImDrawList& drawList() const;
  void render();

  ImFont* regular() const { return regular_; }
  ImFont* bold() const { return bold_; }

 private:
  UiFonts fonts_;  // the atlas outlives the context that uses it
  ImFont* regular_ = nullptr;
  ImFont* bold_ = nullptr;
};

}  // namespace app
