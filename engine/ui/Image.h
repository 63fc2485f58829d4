#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace vm {

// A sprite (by name, for the renderer) or a plain rectangle when the name is empty.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Filled images: the drawn fraction, from the left, bottom, or clockwise from the top.
  float fillAmount = 1;
  bool preserveAspect = false;
};

}  // namespace vm
