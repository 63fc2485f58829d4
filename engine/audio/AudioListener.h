#pragma once
#include "engine/scene/Component.h"

namespace vm {

// The ears of the scene. The master volume belongs to the running engine.
class AudioListener : public Component {
 public:
  static float volume();
  static void setVolume(float volume);  // clamped to [0, 1]
};

}  // namespace vm
