#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace vm {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A label on a canvas.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;

  // Assigns only when the text differs (no copy, no change count otherwise).
  void setText(std::string_view s);
  // Grows by one on every change made through setText (for caches in the front end).
  std::uint32_t changeCount() const { return changes_; }

 private:
  std::uint32_t changes_ = 0;
};

}  // namespace vm
