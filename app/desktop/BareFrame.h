#pragma once
// The floor under every render figure: a frame that clears, draws one full-screen triangle and
// nothing else. `--bench-frames` draws it in the game's window before the scene, so that a
// scene's frame time is read as a ratio to what the machine needs for any frame at all.
#include "app/desktop/GlProgram.h"

namespace app {

class BareFrame {
 public:
  BareFrame();
  BareFrame(const BareFrame&) = delete;
  BareFrame& operator=(const BareFrame&) = delete;
  ~BareFrame();

  void draw(int width, int height);

 private:
  GlProgram program_;
  unsigned vao_ = 0;
};

}  // namespace app
