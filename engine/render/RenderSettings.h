#pragma once
#include "engine/math/Color.h"

namespace vm {

// Scene-wide lighting and fog, one set per engine.
struct RenderSettings {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;  // exponential-squared fog, per metre
  Color ambientLight{0.2f, 0.2f, 0.2f, 1};

  // The settings of the running engine.
  static RenderSettings& current();
};

}  // namespace vm
