/*
 * Dresses the child for the current event by matching babyCount against a table and writing that
 * row's textures to the renderer. babyCount must already hold the new event's number when Dress
 * runs.
 */
#include "game/station/BabyDress.h"

#include <array>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/station/ChildEventFlags.h"

namespace game {

namespace {
struct Outfit {
  int event;  // the scene's first or second child event
  std::vector<std::string> BabyDress::*textures;
};
constexpr std::array<Outfit, 2> kOutfits = {{
    {1, &BabyDress::babyDressBlue},
    {2, &BabyDress::babyDressOrange},
}};
}  // namespace

void BabyDress::Dress() {
  if (!babyDress) return;
  auto* renderer = babyDress->getComponent<vm::MeshRenderer>();
  if (!renderer) return;
  for (const Outfit& o : kOutfits) {
    // At 2 the orange row applies; at 0 or above 2 no row matches and the present textures stay.
    if (o.event != ChildEventFlags::babyCount) continue;
    const std::vector<std::string>& textures = this->*o.textures;
    for (size_t i = 0; i < textures.size(); ++i)
      if (vm::Material* m = renderer->materialAt(static_cast<int>(i))) m->mainTexture = textures[i];
  }
}

}  // namespace game
