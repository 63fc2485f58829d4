/*
 * Lays ten markers along the start of a line and sets two kinds of bird moving over them. The
 * markers are placed relative to the first track point, so the path turns with the line's starting
 * direction. The flock and the gull share these markers but are driven by separate components,
 * each moving a parent object that carries the bird models.
 */
#include "scenes/builders/Birds.h"

#include <array>
#include <string>

#include "game/track/CatMullCurve.h"
#include "game/track/Follower.h"
#include "game/track/SplineCurve.h"
#include "scenes/builders/Props.h"
#include "scenes/lines/LineFile.h"

namespace scenes {

namespace {

constexpr vm::Color kFeathers{0.12f, 0.12f, 0.14f, 1}, kGullWhite{0.92f, 0.93f, 0.95f, 1};

// A body and two swept wings, about a metre across.
void bird(vm::World& w, const std::string& name, vm::GameObject& parent, vm::Vec3 at, vm::Color c) {
  // The wings are parented to the body, so moving or turning the body takes them along; their
  // opposite 12 degree angles mirror each other.
  vm::GameObject& b = props::block(w, name.c_str(), &parent, at, {0.18f, 0.14f, 0.5f}, c);
  props::block(w, (name + "WingL").c_str(), &b, {-0.35f, 0.03f, 0.05f}, {0.55f, 0.03f, 0.2f}, c,
               -12);
  props::block(w, (name + "WingR").c_str(), &b, {0.35f, 0.03f, 0.05f}, {0.55f, 0.03f, 0.2f}, c, 12);
}

}  // namespace

void buildBirds(vm::World& w, const lines::Line& line) {
  using namespace birds;
  // Over the line's first 300 m, weaving from one side of the track to the other and rising.
  const lines::TrackPoint start = lines::pointAt(line.track, 0);
  const vm::Vec3 ahead = start.forward;
  // Normalized because on a sloping start the cross product with up is shorter than 1, which would
  // shrink the sideways offsets.
  const vm::Vec3 side = glm::normalize(glm::cross(vm::Vec3{0, 1, 0}, ahead));
  // x is the offset to the side and y the height above the start point, both in metres.
  constexpr std::array<vm::Vec2, 10> kPoints = {{{-24, 6},
                                                 {-14, 7},
                                                 {-4, 8},
                                                 {8, 8},
                                                 {16, 9},
                                                 {8, 10},
                                                 {-6, 10},
                                                 {-16, 11},
                                                 {-4, 12},
                                                 {10, 12}}};
  vm::GameObject& path = w.create(kPath);
  path.transform().setPosition(start.position);
  std::vector<vm::GameObject*> markers;
  for (std::size_t i = 0; i < kPoints.size(); ++i) {
    // Runs from -20 m for marker 0 to 295 m for marker 9. Marker 1 lies 15 m ahead, 14 m to the
    // negative side and 7 m up.
    const float along = -20.0f + 35.0f * static_cast<float>(i);
    const vm::Vec3 p =
        start.position + ahead * along + side * kPoints[i].x + vm::Vec3{0, kPoints[i].y, 0};
    vm::GameObject& m = w.create(kPointPrefix + std::to_string(i), &path.transform());
    m.transform().setPosition(p);
    markers.push_back(&m);
  }
  path.addComponent<game::SplineCurve>();

  vm::GameObject& flock = w.create(kFlock);
  // The flock and the gull both start at the second marker, not the first.
  flock.transform().setPosition(markers[1]->transform().position());
  for (auto [i, at] :
       {std::pair{0, vm::Vec3{0, 0, 0}}, std::pair{1, vm::Vec3{-1.4f, -0.3f, -1.2f}},
        std::pair{2, vm::Vec3{1.3f, 0.2f, -1.5f}}, std::pair{3, vm::Vec3{0.2f, -0.5f, -2.6f}}})
    bird(w, std::string(kFlock) + std::to_string(i), flock, at, kFeathers);
  auto& follow = path.addComponent<game::Follower>();
  follow.follower = &flock;
  follow.speed = kFlockSpeed;

  vm::GameObject& gull = w.create(kGull);
  gull.transform().setPosition(markers[1]->transform().position());
  bird(w, std::string(kGull) + "Body", gull, {0, 0, 0}, kGullWhite);
  // Sits on the parent object and names that same object as the one to move, unlike the flock,
  // whose Follower sits on the path.
  auto& dart = gull.addComponent<game::CatMullCurve>();
  dart.controlPoints = markers;
  dart.Follower = &gull;
}

}  // namespace scenes
