#pragma once
#include <limits>

#include "engine/scene/Component.h"

namespace vm {

class Physics;

// Makes the colliders on its object movers. Bodies are moved by code (the engine has no
// dynamics), so a non-kinematic body behaves like a kinematic one.
class Rigidbody : public Component {
 public:
  bool isKinematic = true;
  // Metres: a move longer than this in one step is taken as a jump (as after resetSweep), not
  // swept. For bodies carried along by something that is moved far at once.
  float maxSweep = std::numeric_limits<float>::infinity();

  // After a jump (a respawn, a reset to a station) the next step does not sweep the path from
  // the old pose: only what the body overlaps where it lands is entered.
  void resetSweep();

 protected:
  void onAttach() override;
  void onDetach() override;

 private:
  Physics* physics_ = nullptr;
};

}  // namespace vm
