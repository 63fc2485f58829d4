#pragma once
// The punched holes of the driving-licence card, one per speed-camera offence.
#include <array>

namespace vm {
class GameObject;
}

namespace game {

class LicenceHoles {
 public:
  static constexpr int kHoles = 5;

  // The holes r1 .. r5 of the card, in order (set in the scene; an empty one is skipped).
  std::array<vm::GameObject*, kHoles> holes{};

  // Shows the hole of offence `burn` (1 .. 5); earlier holes stay shown. Other counts change
  // nothing.
  void punch(int burn) const;
  // Hides every hole (a fresh licence).
  void clear() const;
};

}  // namespace game
