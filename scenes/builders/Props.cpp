/*
 * Assembles scene pieces from engine objects and components. mark creates and places an object,
 * the other helpers add a component to one, and block and worldText do both in a single call. box
 * and cylinder share draw, which pairs a mesh with a material.
 */
#include "scenes/builders/Props.h"

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"

namespace scenes::props {

// With a null parent the object is a root, so local is then its world position. A zero yaw leaves
// the rotation as created.
vm::GameObject& mark(vm::World& w, const char* name, vm::GameObject* parent, vm::Vec3 local,
                     float yaw) {
  vm::GameObject& o = w.create(name, parent ? &parent->transform() : nullptr);
  o.transform().setLocalPosition(local);
  if (yaw != 0) o.transform().setLocalEulerAngles({0, yaw, 0});
  return o;
}

namespace {
vm::MeshRenderer& draw(vm::GameObject& o, vm::Mesh mesh, vm::Color c) {
  // Named before the move below, which hands the mesh over to a shared, read-only one.
  mesh.name = o.name();
  return o.addComponent<vm::MeshRenderer>(std::make_shared<const vm::Mesh>(std::move(mesh)),
                                          vm::Material::make(o.name(), c));
}
}  // namespace

vm::MeshRenderer& box(vm::GameObject& o, vm::Vec3 size, vm::Color c) {
  return draw(o, vm::Mesh::box(size), c);
}

vm::MeshRenderer& cylinder(vm::GameObject& o, float radius, float height, vm::Color c) {
  return draw(o, vm::Mesh::cylinder(radius, height, 10), c);
}

vm::GameObject& block(vm::World& w, const char* name, vm::GameObject* parent, vm::Vec3 local,
                      vm::Vec3 size, vm::Color c, float yaw) {
  vm::GameObject& o = mark(w, name, parent, local, yaw);
  box(o, size, c);
  return o;
}

vm::BoxCollider& volume(vm::GameObject& o, vm::Vec3 size, bool on) {
  // With on false the collider is still added, but stays disabled until other code switches it on.
  auto& b = o.addComponent<vm::BoxCollider>();
  b.size = size;
  b.enabled = on;
  return b;
}

void mover(vm::GameObject& o) {
  o.addComponent<vm::Rigidbody>().isKinematic = true;
}

vm::TextMesh& worldText(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec3 local,
                        std::string_view text, vm::Color c, float yaw) {
  vm::GameObject& o = mark(w, name, &parent, local, yaw);
  auto& t = o.addComponent<vm::TextMesh>();
  // Copied, so the caller's characters need not outlive the call.
  t.text = std::string(text);
  t.color = c;
  t.characterSize = 0.1f;
  t.fontSize = 40;
  t.anchor = vm::TextAnchor::MiddleCenter;
  t.alignment = vm::TextMesh::Alignment::Center;
  return t;
}

}  // namespace scenes::props
