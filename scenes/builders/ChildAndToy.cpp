#include "scenes/builders/ChildAndToy.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/AnimationNames.h"
#include "game/station/BabyCol.h"
#include "game/station/BabyDress.h"
#include "game/station/BabyFunny.h"
#include "game/station/ChildAnimations.h"
#include "game/station/TeddyPickup.h"
#include "scenes/builders/Props.h"
#include "scenes/builders/StationNames.h"

namespace scenes {

using namespace station;

namespace {

constexpr vm::Color kToy{0.65f, 0.42f, 0.20f, 1};
constexpr vm::Color kSkin{0.90f, 0.75f, 0.62f, 1};
constexpr vm::Color kShirt{0.95f, 0.95f, 0.95f, 1}, kTrousers{0.3f, 0.3f, 0.35f, 1},
    kShoes{0.15f, 0.1f, 0.1f, 1};
constexpr float kChildAlong = -9;       // beside the boarders
constexpr float kCompanionAlong = -11;  // the boarders' doorway
constexpr float kChildTurnRate = 2;     // per second, toward the toy and back

// Texture of each part (shirt, trousers, shoes) in the outfits of the scene's first and
// second incident.
const std::vector<std::string> kBlueOutfit = {"BabyShirtBlue", "BabyTrousersBlue", "BabyShoesBlue"};
const std::vector<std::string> kOrangeOutfit = {"BabyShirtOrange", "BabyTrousersOrange",
                                                "BabyShoesOrange"};

// The clothed figure: shirt, trousers and shoes, one material each, so that an outfit can
// change all three. The dress carries the shirt and the top of the trousers; the legs, which
// the child's clips swing from the hip, share the trousers' and shoes' materials with it.
void dress(vm::World& w, vm::GameObject& child) {
  vm::GameObject& o = props::mark(w, kChildDress, &child, {0, 0, 0});
  auto mesh = std::make_shared<vm::Mesh>();
  mesh->name = kChildDress;
  mesh->append(vm::Mesh::box({0.35f, 0.35f, 0.2f}), {0, 0.75f, 0});
  mesh->append(vm::Mesh::box({0.3f, 0.13f, 0.18f}), {0, 0.51f, 0});
  mesh->recalculateBounds();
  auto& r = o.addComponent<vm::MeshRenderer>(mesh, vm::Material::make("BabyShirt", kShirt));
  r.extraMaterials = {vm::Material::make("BabyTrousers", kTrousers),
                      vm::Material::make("BabyShoes", kShoes)};
  auto& outfits = o.addComponent<game::BabyDress>();
  outfits.babyDressBlue = kBlueOutfit;
  outfits.babyDressOrange = kOrangeOutfit;
  outfits.babyDress = &o;

  constexpr float kHip = 0.45f;
  static const auto leg = [] {
    auto m = std::make_shared<vm::Mesh>();
    m->name = "BabyLeg";
    m->append(vm::Mesh::box({0.13f, kHip - 0.08f, 0.17f}), {0, -(kHip + 0.08f) / 2, 0});
    m->append(vm::Mesh::box({0.14f, 0.08f, 0.24f}), {0, 0.04f - kHip, 0.02f});
    m->recalculateBounds();
    return std::shared_ptr<const vm::Mesh>(m);
  }();
  for (auto [name, x] : {std::pair{game::anim::kFigureLeftLeg, -0.075f},
                         std::pair{game::anim::kFigureRightLeg, 0.075f}}) {
    vm::GameObject& l = props::mark(w, std::string(name).c_str(), &child, {x, kHip, 0});
    auto& lr = l.addComponent<vm::MeshRenderer>(leg, r.extraMaterials[0]);
    lr.extraMaterials = {r.extraMaterials[1]};
  }
}

}  // namespace

void buildChildAndToy(vm::World& w, vm::GameObject& m, const StationFrame& f, float up) {
  const vm::Vec3 home = f.at(kChildAlong, 7.5f, up);
  props::mark(w, kChildHome, &m, home);
  props::mark(w, kChildTarget, &m, f.at(kChildAlong, 0, up));

  vm::GameObject& carrier = props::mark(w, kChildCarrier, &m, home);
  // The figure is the carrier's first child: it carries the graph, and its volume is the one
  // the incident's volumes wait for.
  vm::GameObject& child = props::mark(w, kChild, &carrier, {0, 0, 0});
  child.setTag(kChildTag);
  // The child's clips move it about its place on the carrier.
  auto& childAnim =
      child.addComponent<vm::Animator>(game::childAnimatorController({.rest = {0, 0, 0}}));
  auto& body = child.addComponent<vm::SphereCollider>();
  body.center = {0, 0.5f, 0};
  body.radius = 0.3f;
  props::mover(child);
  props::block(w, "BabyHead", &child, {0, 1.05f, 0}, {0.22f, 0.22f, 0.22f}, kSkin);
  dress(w, child);
  // Clear of the body's volume, so that the two never meet each other.
  // Held out ahead, so that it reaches the toy's volume when the body stops at it.
  vm::GameObject& hand = props::mark(w, kChildHand, &child, {-0.45f, 0.55f, 0.45f});
  hand.setTag(kChildHandTag);
  hand.addComponent<vm::SphereCollider>().radius = 0.08f;
  props::mover(hand);
  vm::GameObject& teddy =
      props::block(w, kToyCarried, &child, {-0.3f, 0.5f, 0.15f}, {0.18f, 0.25f, 0.12f}, kToy);
  teddy.addComponent<vm::Animator>(game::teddyAnimatorController());

  // The toy lies further along the platform, its pick-up volume around it.
  const vm::Vec3 toySpot = f.at(6, 5, up);
  vm::GameObject& ground = props::block(w, kToyOnGround, &m, toySpot, {0.25f, 0.18f, 0.3f}, kToy);
  props::volume(ground, {1.2f, 1.5f, 1.2f});
  ground.addComponent<game::TeddyPickup>().pickUpAnim = &childAnim;
  // The child runs straight at the toy and stops as its body meets the volume, the hand held
  // out over the toy whichever side of the child it is on.
  vm::GameObject& toySpotMark = props::mark(w, kToySpot, &m, toySpot);
  props::mark(w, kLookAt, &m, f.at(9, 5, up));
  // Back to the companion, who by then stands with the boarders halted at the yellow line.
  vm::GameObject& back = props::mark(w, kChildReturn, &m, f.at(kCompanionAlong, kBoardersHalt, up));
  props::mark(w, kLookAtReturn, &m, f.at(kChildAlong - 3, 1, up));

  // The child meets this on its way to the train; off until a station arms the incident.
  vm::GameObject& trigger =
      props::mark(w, kFunnyTrigger, &m, f.at(kChildAlong, 5, up + 0.5f), f.yaw());
  props::volume(trigger, {3, 2, 1.5f}, false);
  auto& funny = trigger.addComponent<game::BabyFunny>();
  funny.PickTeddyPos = &toySpotMark;
  funny.BabyP = &carrier;
  funny.Baby = &child;
  funny.TeddyOnGround = &ground;
  funny.BabyReturnPos = &back;
  funny.Teddy = &teddy;
  funny.speed = kChildTurnRate;

  auto& events = child.addComponent<game::AnimationEventTrigger>();
  events.Teddy = &teddy;
  events.TeddyOnGround = &ground;

  // The companion's volume ends the incident when the child's hand comes back to it.
  if (vm::GameObject* companion = w.findAny(kCompanion)) {
    props::volume(*companion, {2, 2.5f, 2}, false);
    companion->addComponent<game::BabyCol>().BabyAnim = &childAnim;
  }
}

}  // namespace scenes
