#pragma once
// Keeps a panel's row of buttons centred on the ones shown: the failure panels hide their
// watch-video button, which would otherwise leave a hole at one end of the row.
#include <array>

#include "engine/scene/Behaviour.h"

namespace vm {
class RectTransform;
}

namespace scenes {

class ButtonRow : public vm::Behaviour {
 public:
  static constexpr int kMaxButtons = 4;
  std::array<vm::RectTransform*, kMaxButtons> buttons{};  // in row order
  int count = 0;
  float width = 260, gap = 30;  // canvas units

  void start() override;
  void update() override;

 private:
  unsigned laidOut_ = ~0u;  // which buttons were shown at the last layout
};

}  // namespace scenes
