#include "game/frontend/Ofset.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void Ofset::start() {
  rend = getComponent<vm::MeshRenderer>();
}

void Ofset::update() {
  // This renderer's own material: scenery sharing the texture elsewhere stays still.
  if (rend) rend->ownMaterial().mainTextureOffset = vm::Vec2{vm::Time::time() * scrollSpeed, 0};
}

}  // namespace game
