/*
 * Hands the crowd components their candidate looks and the scene objects those looks go on.
 * Everything is found by name in the world, so the figures, posters, carried toy and canvas have
 * to be built before wireCrowd() runs. Objects that are missing are left out of the lists or leave
 * a null field, and a missing looks holder or canvas skips its whole component.
 */
#include "scenes/builders/CrowdWiring.h"

#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"
#include "game/station/PassengerAnimation.h"
#include "game/station/RandomPassenger.h"
#include "game/station/StaticSting.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Passengers.h"
#include "scenes/builders/StationNames.h"

namespace scenes {

namespace {

using game::RandomPassenger;

constexpr vm::Color kMenswear[] = {
    {0.25f, 0.35f, 0.60f, 1}, {0.20f, 0.22f, 0.25f, 1}, {0.45f, 0.30f, 0.20f, 1}};
constexpr vm::Color kWomenswear[] = {
    {0.70f, 0.30f, 0.40f, 1}, {0.85f, 0.70f, 0.30f, 1}, {0.35f, 0.55f, 0.45f, 1}};
constexpr vm::Color kPosters[] = {
    {0.8f, 0.8f, 0.9f, 1}, {0.9f, 0.5f, 0.3f, 1}, {0.3f, 0.6f, 0.9f, 1}};
// The builds the platform figures are drawn from: coats of the usual, a broad and a slight one,
// each narrower than the 0.7 m the figures of a group stand apart.
constexpr float kBuilds[] = {1.0f, 1.04f, 0.9f};

// Makes one material per colour, named by prefix and position: "Menswear" with three colours gives
// Menswear0, Menswear1 and Menswear2.
RandomPassenger::Materials looks(const char* prefix, std::span<const vm::Color> colours) {
  RandomPassenger::Materials out;
  int i = 0;
  for (const vm::Color& c : colours)
    out.push_back(vm::Material::make(std::string(prefix) + std::to_string(i++), c));
  return out;
}

RandomPassenger::Meshes builds() {
  RandomPassenger::Meshes out;
  for (float breadth : kBuilds) out.push_back(figureCoat(breadth));
  return out;
}

// Compares the characters, not the pointers. A name that is not among the male figures counts as
// female, so a new man has to be added to that list too.
bool isMale(const char* name) {
  for (const char* m : station::kMaleFigures)
    if (std::strcmp(m, name) == 0) return true;
  return false;
}

// Keeps the order of the names but skips those not found, so an index in the result need not match
// the index in the name table.
RandomPassenger::Objects objects(const vm::World& w, std::span<const char* const> names) {
  RandomPassenger::Objects out;
  for (const char* n : names)
    if (vm::GameObject* o = w.findAny(n)) out.push_back(o);
  return out;
}

void crowdLooks(const vm::World& w, RandomPassenger& r) {
  r.randomMaterials = looks("Menswear", kMenswear);
  r.randomMaterialsF = looks("Womenswear", kWomenswear);
  // All five groups are sorted into one list of men and one of women, which pairs each figure with
  // the right clothes whichever group it stands in.
  for (auto group : {std::span<const char* const>(station::kBoardFigures),
                     std::span<const char* const>(station::kAlightFigures),
                     std::span<const char* const>(station::kPlatformFigures),
                     std::span<const char* const>(station::kUnderBoardFigures),
                     std::span<const char* const>(station::kUnderPlatformFigures)})
    for (const char* n : group)
      if (vm::GameObject* o = w.findAny(n)) (isMale(n) ? r.Passangers : r.PassangersF).push_back(o);
  // Builds go only to the two sets of platform figures, here and in the UG fields below; the
  // boarding and alighting figures are listed for clothes alone.
  r.randomMesh1 = builds();
  r.MeshObject = objects(w, station::kPlatformFigures);
  r.randomMaterialsAd = looks("Poster", kPosters);
  r.AdBoards = objects(w, station::kAdBoards);
  r.randomMesh1UG = builds();
  r.MeshObjectUG = objects(w, station::kUnderPlatformFigures);
}

// Each field is the Text of a named HUD label, or null when the label or its Text is absent.
void hudWords(const vm::World& w, game::StaticSting& s) {
  auto text = [&w](const char* name) -> vm::Text* {
    vm::GameObject* o = w.findAny(name);
    return o ? o->getComponent<vm::Text>() : nullptr;
  };
  s.speedStr = text(hud::kSpeedWord);
  s.timeStr = text(hud::kTimeWord);
  s.xpStr = text(hud::kXpWord);
  s.maxStr = text(hud::kMaxWord);
  s.kmphStr = text(hud::kKmphWord);
  s.stopStr = text(hud::kBrakeWord);
  s.revStr = text(hud::kRevWord);
}

}  // namespace

void wireCrowd(vm::World& w) {
  w.create(station::kFigureAnimations).addComponent<game::PassengerAnimation>().Teddy =
      w.findAny(station::kToyCarried);
  if (vm::GameObject* rand = w.findAny(station::kLooks))
    crowdLooks(w, rand->addComponent<RandomPassenger>());
  if (vm::GameObject* canvas = w.findAny(names::kCanvas))
    hudWords(w, canvas->addComponent<game::StaticSting>());
}

}  // namespace scenes
