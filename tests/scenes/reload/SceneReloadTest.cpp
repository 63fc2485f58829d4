// A long session loads the same scenes again and again: the tenth load of each holds what the
// second held, and the heap ends each round where it ended the one before.
#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <cstddef>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/platform/ScratchDir.h"
#include "engine/record/RunRecords.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/ui/UiSystem.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::array<const char*, 6> kScenes = {"menu", "select", "L1", "L2", "L3", "L4"};

struct Held {
  std::size_t objects, components, volumes, movers, sources, pending, canvases, events, analytics,
      ads, scaleChanges, logLines;
};

Held held(vm::Engine& e) {
  std::size_t components = 0;
  for (const auto& o : e.world().objects()) components += o->components().size();
  return {e.world().objects().size(),
          components,
          e.physics().volumeCount(),
          e.physics().moverCount(),
          e.audio().sourceCount(),
          e.scheduler().pendingCount(),
          e.ui().canvasesInOrder().size(),
          e.events().events().size(),
          e.services().analytics().lines().size(),
          e.services().ads().history().size(),
          e.time().scaleChanges.size(),
          vm::Debug::lines().size()};
}

std::string show(const Held& h) {
  return "objects " + std::to_string(h.objects) + ", components " + std::to_string(h.components) +
         ", volumes " + std::to_string(h.volumes) + ", movers " + std::to_string(h.movers) +
         ", sources " + std::to_string(h.sources) + ", pending calls " + std::to_string(h.pending) +
         ", canvases " + std::to_string(h.canvases) + ", events " + std::to_string(h.events) +
         ", analytics " + std::to_string(h.analytics) + ", ad records " + std::to_string(h.ads) +
         ", scale changes " + std::to_string(h.scaleChanges) + ", log lines " +
         std::to_string(h.logLines);
}

// Large blocks live in mappings of their own, outside the arenas' count.
std::size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

}  // namespace

// Each scene is loaded as the window session loads it, its run records forgotten, and played
// for a few seconds (the levels' opening show, the menu's splash) before it is counted. Nothing
// here reads the render list, as nothing reads it while a window fast-forwards.
TEST(SceneReload, TheTenthLoadOfEverySceneHoldsWhatTheSecondHeld) {
  vmtest::ScratchDir dir;
  vmtest::resetGameStatics();
  scenes::registerAll();
  vm::Debug::setEcho(false);
  vm::EngineConfig cfg;
  cfg.dataDir = dir.path();
  vm::Engine engine(cfg);
  engine.audio().setRecording(false);

  constexpr int kRounds = 10;
  std::array<Held, kScenes.size()> second{};
  std::size_t heapAfterSecond = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t s = 0; s < kScenes.size(); ++s) {
      engine.scenes().loadNow(kScenes[s]);
      vm::forgetRunRecords(engine);
      for (int f = 0; f < 180; ++f) engine.step(kFrame);
      const Held now = held(engine);
      ASSERT_GT(now.objects, 40u) << kScenes[s] << " did not build";
      if (round == 1) second[s] = now;
      if (round == kRounds - 1) {
        EXPECT_EQ(show(now), show(second[s]))
            << kScenes[s] << ": the tenth load against the second";
      }
    }
    if (round == 1) heapAfterSecond = heapInUse();
  }
  malloc_trim(0);
  const std::size_t heapAfterTenth = heapInUse();
  // Eight more rounds of six scenes: a few kilobytes of slack for the allocator's own books.
  EXPECT_LT(heapAfterTenth, heapAfterSecond + 64 * 1024)
      << "heap in use after round 2: " << heapAfterSecond
      << " B, after round 10: " << heapAfterTenth << " B";
  vm::Debug::setEcho(true);
  vmtest::resetGameStatics();
}
