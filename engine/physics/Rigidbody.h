#pragma once
#include "engine/scene/Component.h"

namespace vm {

class Physics;

// Makes the colliders on its object movers. Bodies are moved by code (the engine has no
// dynamics), so a non-kinematic body behaves like a kinematic one. How a move is tested
// depends on how it was written (see Move in Transform.h):
//  - driven motion, `setPosition(p, Move::Driven)` and the like on the body or any ancestor, is
//    swept from the pose at the previous step: every volume passed on the way is entered;
//  - any other pose write since the previous step, on the body or an ancestor (a plain
//    `setPosition`, a parent change, a scale), makes the step a teleport: only what the body
//    overlaps where it lands is entered, nothing on the way.
class Rigidbody : public Component {
 public:
  bool isKinematic = true;

 protected:
  void onAttach() override;
  void onDetach() override;

 private:
  Physics* physics_ = nullptr;
};

}  // namespace vm
