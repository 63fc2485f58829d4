/*
 * Thin guards between the route controller and the engine, so that callers need not test objects
 * or components first. The helpers that act on a component look it up again on each call and skip
 * an object that lacks it, so a missing component is silent too.
 */
#include "game/route/RouteControls.h"

#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace game::route {

void show(vm::GameObject* obj, bool visible) {
  if (obj) obj->setActive(visible);
}

void setClicks(vm::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* group = obj->getComponent<vm::CanvasGroup>()) group->blocksRaycasts = on;
}

// Forwards to the object the control sits on, so a null control must be caught here, before
// `gameObject()` is called on it.
void setClicks(vm::Component* control, bool on) {
  if (control) setClicks(&control->gameObject(), on);
}

void setInteractable(vm::Selectable* control, bool on) {
  if (control) control->interactable = on;
}

void setVolume(vm::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* volume = obj->getComponent<vm::Collider>()) volume->enabled = on;
}

void setMeshVisible(vm::GameObject* obj, bool visible) {
  if (!obj) return;
  if (auto* mesh = obj->getComponent<vm::MeshRenderer>()) mesh->enabled = visible;
}

// An object that carries both kinds of text gets both written.
void setText(vm::GameObject* obj, std::string_view text) {
  if (!obj) return;
  if (auto* board = obj->getComponent<vm::TextMesh>()) board->text.assign(text);
  if (auto* label = obj->getComponent<vm::Text>()) label->setText(text);
}

// `t` is a share of the distance still left, measured from the current pose: from 10 units away
// with `t` 0.1, the first call leaves 9 and the second 8.1.
void glide(vm::GameObject* obj, const vm::Vec3& target, const vm::Quat& targetRotation, float t) {
  if (!obj) return;
  vm::Transform& tr = obj->transform();
  tr.setPosition(vm::math::lerp(tr.position(), target, t), vm::Move::Driven);
  tr.setRotation(vm::math::slerp(tr.rotation(), targetRotation, t), vm::Move::Driven);
}

void placeUpright(vm::GameObject* obj, const vm::Vec3& position) {
  if (!obj) return;
  obj->transform().setPosition(position);
  obj->transform().setLocalEulerAngles({0, 0, 0});
}

}  // namespace game::route
