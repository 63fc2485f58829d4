#pragma once
// Small steps the route controller repeats on the scene: showing objects, switching clicks and
// trigger volumes, and the approach glides. Each does nothing when its object is missing.
#include <string_view>

#include "engine/math/Math.h"

namespace vm {
class Component;
class GameObject;
class Selectable;
class Transform;
}  // namespace vm

namespace game::route {

void show(vm::GameObject* obj, bool visible);
// Clicks through the control's canvas group (the group's click-blocking flag).
void setClicks(vm::GameObject* obj, bool on);
void setClicks(vm::Component* control, bool on);
void setInteractable(vm::Selectable* control, bool on);
// The object's trigger volume.
void setVolume(vm::GameObject* obj, bool on);
// The mesh drawn for the object.
void setMeshVisible(vm::GameObject* obj, bool visible);
void setText(vm::GameObject* boardOrLabel, std::string_view text);
// One frame of a glide: `obj` covers the fraction `t` of the way to `target`, in position and
// orientation, as driven motion (a body is swept along it).
void glide(vm::GameObject* obj, const vm::Vec3& target, const vm::Quat& targetRotation, float t);
// Puts the object at a world position with the local rotation (0, 0, 0): a teleport.
void placeUpright(vm::GameObject* obj, const vm::Vec3& position);

}  // namespace game::route
