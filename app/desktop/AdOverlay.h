#pragma once
// The ad service's full-screen test video on the desktop: a moving test picture with a
// countdown, a skip control while it plays and a close control once it has run, and a link
// the player may click. While it is up it takes every press; the back key skips or closes it.
#include "engine/math/Math.h"

struct ImDrawList;

namespace vm {
class AdService;
}

namespace app {

class Gui;

class AdOverlay {
 public:
  // Where its controls lie in a window of that size (px, y down).
  struct Layout {
    vm::Vec2 closeMin, closeMax, linkMin, linkMax;
  };
  static Layout layout(int width, int height);

  static bool showing(const vm::AdService& ads);
  // A press at a window point (px, y down) of a `width` x `height` window.
  static void press(vm::AdService& ads, vm::Vec2 point, int width, int height, float now);
  // The back key while the video is up.
  static void back(vm::AdService& ads, float now);
  static void draw(const vm::AdService& ads, const Gui& gui, ImDrawList& list, int width,
                   int height, float now);

  // Seconds of video still to play (0 once it has run).
  static float remaining(const vm::AdService& ads, float now);
};

}  // namespace app
