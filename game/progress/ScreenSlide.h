#pragma once
// Moving HUD panels toward marker objects. Widgets are compared by where they lie on the screen
// (so a marker may have another parent than the panel); objects without a RectTransform by
// their world position.
#include "engine/math/Math.h"

namespace vm {
class GameObject;
}

namespace game::slide {

// Where `obj` lies: its screen centre in px for a widget, else its world position.
vm::Vec3 positionOf(vm::GameObject& obj);

// One approach step: `obj` covers `fraction` (clamped to [0, 1]) of the way to `target`.
void toward(vm::GameObject& obj, vm::GameObject& target, float fraction);

// Puts `obj` where `target` is at once.
inline void placeAt(vm::GameObject& obj, vm::GameObject& target) {
  toward(obj, target, 1.0f);
}

}  // namespace game::slide
