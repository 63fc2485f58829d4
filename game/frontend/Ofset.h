#pragma once
// Scrolls a material's texture sideways (moving scenery such as screens or water).
#include "engine/scene/Behaviour.h"

namespace vm {
class MeshRenderer;
}

namespace game {

class Ofset : public vm::Behaviour {
 public:
  float scrollSpeed = 0.5f;          // texture widths per second
  vm::MeshRenderer* rend = nullptr;  // on the same object

  void start() override;
  void update() override;
};

}  // namespace game
