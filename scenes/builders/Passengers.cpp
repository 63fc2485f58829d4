#include "scenes/builders/Passengers.h"

#include <cstring>

#include "engine/anim/Animator.h"
#include "game/station/ChildAnimations.h"
#include "scenes/builders/Props.h"
#include "scenes/builders/StationNames.h"

namespace scenes {

namespace {
constexpr vm::Color kMale{0.25f, 0.35f, 0.60f, 1};
constexpr vm::Color kFemale{0.70f, 0.30f, 0.40f, 1};
constexpr float kHeight = 1.7f;

bool isMale(const char* name) {
  for (const char* m : station::kMaleFigures)
    if (std::strcmp(m, name) == 0) return true;
  return false;
}
}  // namespace

vm::GameObject& buildFigure(vm::World& w, const char* name, vm::GameObject& parent,
                            vm::Vec3 local) {
  vm::GameObject& f = props::mark(w, name, &parent, local);
  props::cylinder(f, 0.25f, kHeight, isMale(name) ? kMale : kFemale);
  f.addComponent<vm::Animator>(game::passengerAnimatorController());
  return f;
}

vm::GameObject& buildPassengerGroup(vm::World& w, vm::GameObject& parent, const GroupSpec& s) {
  vm::GameObject* marks = s.marksParent ? s.marksParent : &parent;
  if (s.homeName) props::mark(w, s.homeName, marks, s.home);
  if (s.targetName) props::mark(w, s.targetName, marks, s.target);
  vm::GameObject& g = props::mark(w, s.name, &parent, s.home);
  if (s.moves) {
    props::volume(g, {1, 1, 1});
    props::mover(g);
  }
  float x = -0.7f * static_cast<float>(s.figures.size() - 1) / 2;
  for (const char* f : s.figures) {
    buildFigure(w, f, g, {x, kHeight / 2, 0});
    x += 0.7f;
  }
  return g;
}

}  // namespace scenes
