// What a player sees at the stations of every level: the station-view camera never inside a
// passenger, no passenger standing in another (or walked through while standing), and the HUD's
// station-name panel never up empty. Each level is driven to its end by the autopilot under a
// few seeds, and once more by a player who leaves the doors open long at every stop, so that
// every group walks all the way to its mark.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Drive.h"
#include "LevelRun.h"
#include "app/autopilot/Autopilot.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/station/AnimationNames.h"
#include "game/track/MotionState.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/StationNames.h"

namespace {

using scenario::LevelRun;

constexpr float kFrame = 1.0f / 60;  // the autopilot's own rate
constexpr std::uint64_t kSeeds[] = {1, 2, 3};
constexpr float kHandOver = 17.5f;  // the opening show hands over the throttle
constexpr float kStill = 5e-4f;     // metres a frame below which a figure stands
constexpr float kClearance = 1.0f;  // metres between the camera and anyone's body

// Everyone drawn as a person (the adults, whose head hangs on the coat, and the child), with
// every mesh each one draws.
struct Figure {
  vm::GameObject* object;
  std::vector<vm::MeshRenderer*> parts;
};

std::vector<Figure> figuresOf(const vm::World& w) {
  std::vector<Figure> out;
  for (const auto& o : w.objects()) {
    bool figure = o->name() == scenes::station::kChild;
    for (const vm::Transform* c : o->transform().children())
      figure = figure || c->gameObject().name() == game::anim::kFigureHead;
    if (!figure) continue;
    out.push_back({o.get(), {}});
    o->getComponentsInChildren(out.back().parts, true);
  }
  return out;
}

// The box around every mesh the figure draws, in `space`'s own frame (world if none): each
// mesh's box taken into that frame in one affine step, its reach on each axis from the
// absolute matrix, as its eight corners would give.
vm::Bounds boundsIn(const Figure& figure, const vm::Transform* space) {
  vm::Bounds b{vm::Vec3(1e9f), vm::Vec3(-1e9f)};
  const vm::Quat unturn = space ? glm::inverse(space->rotation()) : vm::Quat(1, 0, 0, 0);
  const vm::Vec3 origin = space ? space->position() : vm::Vec3(0);
  const vm::Vec3 unscale = space ? vm::Vec3(1) / space->lossyScale() : vm::Vec3(1);
  for (vm::MeshRenderer* r : figure.parts) {
    if (!r->mesh || !r->gameObject().activeInHierarchy()) continue;
    const vm::Transform& t = r->gameObject().transform();
    const glm::mat3 turn = glm::mat3_cast(unturn * t.rotation());
    const vm::Vec3 scale = t.lossyScale();
    const vm::Bounds& m = r->mesh->bounds;
    const vm::Vec3 mid = (m.min + m.max) * 0.5f, half = (m.max - m.min) * 0.5f;
    const vm::Vec3 at = unscale * (unturn * (t.position() - origin) + turn * (scale * mid));
    vm::Vec3 reach(0);
    for (int col = 0; col < 3; ++col)
      reach += glm::abs(turn[col]) * (std::abs(scale[col]) * half[col]);
    reach *= glm::abs(unscale);
    b.min = glm::min(b.min, at - reach);
    b.max = glm::max(b.max, at + reach);
  }
  return b;
}

// The body as a world box, as it stands this frame (legs swung and all).
vm::Bounds bodyOf(const Figure& figure) {
  return boundsIn(figure, nullptr);
}

// Where a figure stands on the ground: a rectangle turned with the figure.
struct Footprint {
  vm::Vec2 centre, halfX, halfZ;
};

Footprint footprintOf(const Figure& figure) {
  const vm::Transform& t = figure.object->transform();
  const vm::Bounds own = boundsIn(figure, &t);
  const vm::Vec2 lo(own.min.x, own.min.z), hi(own.max.x, own.max.z);
  const vm::Vec2 mid = (lo + hi) * 0.5f;
  const vm::Vec3 c = t.transformPoint({mid.x, 0, mid.y});
  const vm::Vec3 x = t.transformPoint({hi.x, 0, mid.y}) - c;
  const vm::Vec3 z = t.transformPoint({mid.x, 0, hi.y}) - c;
  return {{c.x, c.z}, {x.x, x.z}, {z.x, z.z}};
}

// Separating axes of two rectangles.
bool overlap(const Footprint& a, const Footprint& b) {
  const vm::Vec2 d = b.centre - a.centre;
  for (vm::Vec2 axis : {a.halfX, a.halfZ, b.halfX, b.halfZ}) {
    const float len = glm::length(axis);
    if (len < 1e-6f) continue;
    const vm::Vec2 n = axis / len;
    auto reach = [&n](const Footprint& f) {
      return std::abs(glm::dot(f.halfX, n)) + std::abs(glm::dot(f.halfZ, n));
    };
    if (std::abs(glm::dot(d, n)) > reach(a) + reach(b)) return false;
  }
  return true;
}

// Watches every frame of a run and keeps the first few faults it sees.
class Sights {
 public:
  Sights(LevelRun& run, std::string label)
      : run_(run), label_(std::move(label)), figures_(figuresOf(run.engine.world())) {
    before_.resize(figures_.size());
    if (vm::GameObject* p = run.findAny(scenes::hud::kStationNamePanel)) panel_ = p;
    if (vm::GameObject* t = run.findAny(scenes::hud::kStationNameText))
      name_ = t->getComponent<vm::Text>();
  }

  void frame() {
    still_.resize(figures_.size());
    for (size_t i = 0; i < figures_.size(); ++i) {
      const vm::Vec3 at = figures_[i].object->transform().position();
      still_[i] = glm::length(at - before_[i]) < kStill;
      before_[i] = at;
    }
    // At a stop, from the stop marker until the controls are back.
    if (game::MotionState::isTrainStopped) {
      camera();
      crowd();
    }
    if (panel_ && panel_->activeInHierarchy() && name_ && name_->text.empty())
      fault("the station-name panel is up empty");
  }

  const std::vector<std::string>& faults() const { return faults_; }
  size_t figures() const { return figures_.size(); }

 private:
  // The station view watches the doors: a body within a metre of the camera fills the view, and
  // one nearer than the near plane is seen from inside.
  void camera() {
    const vm::Camera* cam = vm::Camera::main();
    if (!cam) return;
    const vm::Vec3 eye = cam->gameObject().transform().position();
    for (const Figure& f : figures_) {
      if (!f.object->activeInHierarchy()) continue;
      if (glm::length(f.object->transform().position() - eye) > 3) continue;
      vm::Bounds b = bodyOf(f);
      if (glm::length(glm::clamp(eye, b.min, b.max) - eye) < kClearance)
        fault("the camera is inside or right by " + f.object->name());
    }
  }

  // Two people may pass each other walking; nobody stands in another or is walked through.
  void crowd() {
    footprints_.resize(figures_.size());
    measured_.assign(figures_.size(), false);
    for (size_t i = 0; i < figures_.size(); ++i) {
      if (!figures_[i].object->activeInHierarchy()) continue;
      for (size_t j = i + 1; j < figures_.size(); ++j) {
        if (!figures_[j].object->activeInHierarchy() || (!still_[i] && !still_[j])) continue;
        if (glm::length(before_[i] - before_[j]) > 3) continue;
        if (overlap(footprint(i), footprint(j)))
          fault(figures_[i].object->name() + " and " + figures_[j].object->name() +
                " stand in one another");
      }
    }
  }

  const Footprint& footprint(size_t i) {
    if (!measured_[i]) footprints_[i] = footprintOf(figures_[i]);
    measured_[i] = true;
    return footprints_[i];
  }

  // Each fault once, when first seen.
  void fault(const std::string& what) {
    if (!seen_.insert(what).second || faults_.size() >= 10) return;
    char at[64];
    std::snprintf(at, sizeof at, " at %.2f s", run_.gameTime());
    faults_.push_back(label_ + ": " + what + at);
  }

  LevelRun& run_;
  std::string label_;
  std::vector<Figure> figures_;
  std::vector<vm::Vec3> before_;
  std::vector<bool> still_;
  std::vector<Footprint> footprints_;  // this frame's, as measured
  std::vector<bool> measured_;
  vm::GameObject* panel_ = nullptr;
  vm::Text* name_ = nullptr;
  std::vector<std::string> faults_;
  std::set<std::string> seen_;
};

LevelRun::Options freeModeAt(std::uint64_t seed) {
  LevelRun::Options o = LevelRun::freeMode();
  o.seed = seed;
  o.frame = kFrame;
  return o;
}

class StationSights : public ::testing::TestWithParam<int> {};

// The autopilot opens the doors when offered and closes them once everyone is in (and waits
// for the child of the child-and-toy event); the seeds draw different events and looks. One
// test a level and seed, so that ctest drives the twelve runs side by side.
class StationSightsBySeed : public ::testing::TestWithParam<std::tuple<int, std::uint64_t>> {};

TEST_P(StationSightsBySeed, AtEveryStopOfTheAutopilotsRun) {
  const auto [level, seed] = GetParam();
  LevelRun run(level, freeModeAt(seed));
  Sights sights(run, "L" + std::to_string(level) + " seed " + std::to_string(seed));
  ASSERT_GE(sights.figures(), 17u);
  app::autopilot::Autopilot pilot;
  for (double t = run.frame(); !pilot.done() && t < 3000; t += run.frame()) {
    pilot.frame(run.engine, t);
    run.step();
    sights.frame();
  }
  EXPECT_TRUE(pilot.done()) << "seed " << seed;
  EXPECT_EQ(sights.faults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, StationSightsBySeed,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4),
                                            ::testing::ValuesIn(kSeeds)),
                         [](const auto& info) {
                           return "L" + std::to_string(std::get<0>(info.param)) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

// Doors left open a long while at every stop: the alighting, boarding and platform groups all
// reach their marks before the close.
TEST_P(StationSights, AtEveryStopWithTheDoorsLeftOpenLong) {
  const int level = GetParam();
  LevelRun run(level, freeModeAt(1));
  Sights sights(run, "L" + std::to_string(level) + " doors open 30 s");
  run.watchers.push_back([&sights] { sights.frame(); });
  for (const auto& station : run.line.stations) {
    SCOPED_TRACE(station.name);
    ASSERT_TRUE(scenario::driveToNextStop(run).stopped);
    ASSERT_GE(scenario::tapWhenUsable(run, scenes::hud::kDoorOpenButton), 0);
    run.run(30);
    ASSERT_GE(scenario::tapWhenUsable(run, scenes::hud::kDoorCloseButton), 0);
    ASSERT_TRUE(run.runUntil([&run] { return run.usable(scenes::names::kThrottle); }, 30));
  }
  EXPECT_EQ(sights.faults(), std::vector<std::string>{});
}

// From the hand-over to the first station the panel is hidden, not up empty; the first station
// volume puts it up with the name.
TEST_P(StationSights, TheStationNamePanelComesUpWithTheFirstStationsName) {
  const int level = GetParam();
  LevelRun run(level);
  auto shown = [&run] {
    const vm::GameObject* p = run.find(scenes::hud::kStationNamePanel);
    return p != nullptr;
  };
  auto name = [&run] {
    return run.findAny(scenes::hud::kStationNameText)->getComponent<vm::Text>()->text;
  };
  ASSERT_TRUE(run.runUntil([&run] { return run.gameTime() >= kHandOver + kFrame; }, 30));
  EXPECT_TRUE(!shown() || !name().empty()) << "up empty at the hand-over";
  const std::string first = run.line.stations.front().name;
  bool upWithName = false;
  run.watchers.push_back([&] { upWithName = upWithName || (shown() && name() == first); });
  ASSERT_TRUE(scenario::driveToNextStop(run).stopped);
  EXPECT_TRUE(upWithName) << first;
}

INSTANTIATE_TEST_SUITE_P(Levels, StationSights, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "L" + std::to_string(info.param); });

}  // namespace
