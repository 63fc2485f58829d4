#include "scenes/builders/BenchScene.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"
#include "scenes/builders/TestTrack.h"
#include "scenes/builders/TrackMarkers.h"

namespace scenes {

namespace {

// Scenery that turns slowly, like a fan or a sign.
struct Spinner : vm::Behaviour {
  float degreesPerSecond = 30;
  void update() override {
    transform().rotate(vm::math::kUp, degreesPerSecond * vm::Time::deltaTime());
  }
};

// Scenery that only watches the clock (a blinking lamp that is mostly off).
struct Blinker : vm::Behaviour {
  float period = 1.5f;
  bool lit = false;
  void update() override { lit = std::fmod(vm::Time::time(), period) < 0.1f; }
};

}  // namespace

void buildBenchScene(vm::World& w) {
  buildTestTrack(w);
  const auto points = stadiumLoop(800, 222.8f, 3000.0f / kBenchVolumes);

  int behaviours = 0;
  for (const auto& o : w.objects())
    for (const auto& c : o->components())
      if (dynamic_cast<vm::Behaviour*>(c.get())) ++behaviours;

  // Volumes every 3 m round the loop: every other one on the track, the rest beside it.
  vm::GameObject& volumes = w.create("Volumes");
  for (int i = 0; i < kBenchVolumes; ++i) {
    const auto& p = points[static_cast<size_t>(i) % points.size()];
    vm::GameObject& v = w.create("Volume", &volumes.transform());
    vm::Vec3 side = glm::cross(vm::math::kUp, p.forward) * (i % 2 ? 12.0f : 0.0f);
    v.transform().setPosition(p.position + side);
    v.transform().setRotation(vm::math::lookRotation(p.forward));
    v.setTag(i % 2 ? "Untagged" : "Zone");
    v.addComponent<vm::BoxCollider>().size = {4, 4, 1.5f};
  }

  vm::GameObject& scenery = w.create("Scenery");
  int made = 0;
  while (static_cast<int>(w.objects().size()) < kBenchObjects) {
    vm::GameObject& s = w.create("Prop", &scenery.transform());
    const auto& p = points[static_cast<size_t>(made * 7) % points.size()];
    s.transform().setPosition(p.position + vm::Vec3(30, 0, 0));
    if (behaviours < kBenchBehaviours) {
      if (made % 2)
        s.addComponent<Spinner>();
      else
        s.addComponent<Blinker>();
      ++behaviours;
    }
    ++made;
  }
}

}  // namespace scenes
