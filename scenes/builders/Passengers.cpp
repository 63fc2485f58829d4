#include "scenes/builders/Passengers.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/station/AnimationNames.h"
#include "game/station/ChildAnimations.h"
#include "scenes/builders/Props.h"
#include "scenes/builders/StationNames.h"

namespace scenes {

namespace {
constexpr vm::Color kMale{0.25f, 0.35f, 0.60f, 1};
constexpr vm::Color kFemale{0.70f, 0.30f, 0.40f, 1};
constexpr vm::Color kSkin{0.93f, 0.76f, 0.62f, 1};
constexpr vm::Color kHair{0.22f, 0.16f, 0.12f, 1};
constexpr vm::Color kTrousers{0.16f, 0.17f, 0.22f, 1};
constexpr float kHeight = 1.7f;
// Heights above the figure's origin, which stands at half its height.
constexpr float kHip = 0.0f, kShoulder = 0.56f, kLegLength = kHeight / 2;

// Parts placed in one range, so that a single material (the look the crowd picks) draws them.
vm::Mesh merged(std::initializer_list<std::pair<vm::Vec3, vm::Vec3>> boxes) {
  vm::Mesh m;
  for (auto [size, at] : boxes) m.append(vm::Mesh::box(size), at);
  m.subMeshes.clear();
  m.recalculateBounds();
  return m;
}

// One mesh and one material per part for every figure: the crowd differs in its coats only.
struct FigureKit {
  std::shared_ptr<const vm::Mesh> torso, head, leg;
  std::shared_ptr<vm::Material> skin, trousers;
};

const FigureKit& kit() {
  static const FigureKit k = [] {
    FigureKit f;
    f.torso = figureCoat(1);
    f.head = std::make_shared<const vm::Mesh>(
        merged({{{0.2f, 0.24f, 0.22f}, {0, 0.12f, 0}}, {{0.1f, 0.06f, 0.1f}, {0, -0.02f, 0}}}));
    // One leg, hanging from its hip joint so that the walk swings it there.
    f.leg = std::make_shared<const vm::Mesh>(
        merged({{{0.16f, kLegLength, 0.18f}, {0, -kLegLength / 2, 0}},
                {{0.17f, 0.08f, 0.28f}, {0, -kLegLength + 0.04f, 0.05f}}}));
    f.skin = vm::Material::make("FigureSkin", kSkin);
    f.trousers = vm::Material::make("FigureTrousers", kTrousers);
    return f;
  }();
  return k;
}

vm::GameObject& part(vm::World& w, std::string_view name, vm::GameObject& on, vm::Vec3 local,
                     std::shared_ptr<const vm::Mesh> mesh, std::shared_ptr<vm::Material> material) {
  vm::GameObject& o = props::mark(w, std::string(name).c_str(), &on, local);
  o.addComponent<vm::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

bool isMale(const char* name) {
  for (const char* m : station::kMaleFigures)
    if (std::strcmp(m, name) == 0) return true;
  return false;
}
}  // namespace

std::shared_ptr<const vm::Mesh> figureCoat(float breadth) {
  const float coat = kShoulder - kHip + 0.1f;
  const float body = 0.44f * breadth, arm = body / 2 + 0.06f;
  return std::make_shared<const vm::Mesh>(
      merged({{{body, coat, 0.26f * breadth}, {0, kHip + coat / 2 - 0.05f, 0}},
              {{0.1f, 0.55f, 0.12f}, {-arm, kShoulder - 0.27f, 0}},
              {{0.1f, 0.55f, 0.12f}, {arm, kShoulder - 0.27f, 0}}}));
}

vm::GameObject& buildFigure(vm::World& w, const char* name, vm::GameObject& parent,
                            vm::Vec3 local) {
  vm::GameObject& f = props::mark(w, name, &parent, local);
  // The figure's own renderer is its coat, which the crowd dresses; head and legs hang below it.
  const FigureKit& k = kit();
  const bool male = isMale(name);
  f.addComponent<vm::MeshRenderer>(k.torso, vm::Material::make(name, male ? kMale : kFemale));
  // Parts by the names the figure's clips key.
  vm::GameObject& head =
      part(w, game::anim::kFigureHead, f, {0, kShoulder + 0.06f, 0}, k.head, k.skin);
  if (!male) {
    static const auto hair =
        std::make_shared<const vm::Mesh>(merged({{{0.24f, 0.3f, 0.1f}, {0, 0.12f, -0.1f}}}));
    static const auto hairColour = vm::Material::make("FigureHair", kHair);
    part(w, "Hair", head, {0, 0, 0}, hair, hairColour);
  }
  part(w, game::anim::kFigureLeftLeg, f, {-0.11f, kHip, 0}, k.leg, k.trousers);
  part(w, game::anim::kFigureRightLeg, f, {0.11f, kHip, 0}, k.leg, k.trousers);
  // The controller and its clips are immutable: every figure shares the one.
  static const auto controller = game::passengerAnimatorController();
  auto& animator = f.addComponent<vm::Animator>(controller);
  // Each figure keeps its own pace, so that a crowd does not step and look about in unison.
  animator.speed =
      0.9f + 0.2f * static_cast<float>(std::hash<std::string_view>{}(name) % 101) / 100;
  return f;
}

vm::GameObject& buildPassengerGroup(vm::World& w, vm::GameObject& parent, const GroupLayout& s) {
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
