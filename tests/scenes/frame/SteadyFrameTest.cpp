// A steady frame of a full-size scene makes no heap allocation. This program counts every
// operator new, so it holds only these tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "app/headless/RunScript.h"
#include "app/headless/ScriptDriver.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/route/MainGamePlay.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/BenchScene.h"
#include "scenes/builders/Registry.h"

namespace {
long gAllocations = 0;
}

// Counting replacements of the global allocation functions (malloc/free underneath).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return operator new(n, std::nothrow);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

// A registered game on a scratch data directory, its motion statics back to the start.
class SteadyFrame : public testing::Test {
 protected:
  SteadyFrame() : engine(config()) {}
  ~SteadyFrame() override { resetMotion(); }

  static vm::EngineConfig config() {
    resetMotion();
    game::MainGamePlay::resetStatics();
    scenes::registerAll();
    vm::EngineConfig cfg;
    cfg.dataDir = testing::TempDir();
    return cfg;
  }
  static void resetMotion() {
    game::GameManagerAD::resetStatics();
    game::SplineInterpolator::resetStatics();
  }

  vm::Engine engine;
};

TEST_F(SteadyFrame, AFullSceneFrameAllocatesNothing) {
  engine.scenes().loadNow("bench-frame");
  EXPECT_EQ(engine.world().objects().size(), static_cast<size_t>(scenes::kBenchObjects));

  app::ScriptDriver drive(app::parseRunScript("0 throttle 1", "steady"), "steady");
  drive.apply(engine, 0);
  // Warm up: the run starts, the train gets going and passes a few volumes.
  for (int i = 0; i < 600; ++i) engine.step(1.0f / 60);
  ASSERT_GT(game::GameManagerAD::tLerp, 0.3f);

  long before = gAllocations;
  for (int i = 0; i < 1200; ++i) engine.step(1.0f / 60);
  EXPECT_EQ(gAllocations - before, 0) << "heap allocations in 1,200 steady frames";
}

// A level as the player drives it: after the opening show, on the open line at a steady
// throttle, between volumes.
TEST_F(SteadyFrame, DrivingALevelBetweenStationsAllocatesNothing) {
  engine.audio().setRecording(false);  // as a window session keeps no sound records
  engine.scenes().loadNow("L1");
  app::ScriptDriver drive(app::parseRunScript("17.6 throttle 1", "steady"), "steady");
  for (int i = 0; i < 1440; ++i) {
    drive.apply(engine, engine.time().unscaledTime);
    engine.step(1.0f / 60);
  }
  ASSERT_GT(game::GameManagerAD::tLerp, 0.2f);
  long before = gAllocations;
  for (int i = 0; i < 240; ++i) {
    drive.apply(engine, engine.time().unscaledTime);
    engine.step(1.0f / 60);
  }
  EXPECT_EQ(gAllocations - before, 0) << "heap allocations in 240 frames of L1";
}
