// Random play through the binary: seeds across the four levels, each checked every frame
// (speed and position are numbers, the score is the sum of its judgements, the readout is a
// speed, the train keeps to its track). VELDMARK_MONKEY_SEEDS and VELDMARK_MONKEY_SECONDS set
// the size; scripts/soak runs the long one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/headless/Monkey.h"
#include "engine/Engine.h"
#include "engine/platform/ScratchDir.h"
#include "engine/scene/SceneManager.h"
#include "game/progress/ScoreManager.h"
#include "scenes/builders/Registry.h"
#include "support/Command.h"
#include "support/GameStatics.h"

namespace {

int fromEnv(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

TEST(Monkey, RandomPlayKeepsEveryInvariantOnEveryLevel) {
  const int seeds = fromEnv("VELDMARK_MONKEY_SEEDS", 50);
  const int seconds = fromEnv("VELDMARK_MONKEY_SECONDS", 30);
  vmtest::ScratchDir dir;
  int failures = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    const std::string args = "sim --level " + std::to_string(seed % 4 + 1) + " --seconds " +
                             std::to_string(seconds) + " --monkey " + std::to_string(seed) +
                             " --data-dir " + (dir / std::to_string(seed)).string();
    const auto r = vmtest::runCommand(std::string(VELDMARK_BINARY) + " " + args + " 2>&1");
    if (r.code != 0) {
      ++failures;
      ADD_FAILURE() << args << "\n" << r.out;
    }
  }
  std::printf("monkey seeds: %d, %d s each, failures: %d\n", seeds, seconds, failures);
}

TEST(Monkey, ABrokenInvariantNamesSeedFrameAndWhat) {
  vmtest::resetGameStatics();
  vmtest::ScratchDir dir;
  vm::EngineConfig cfg;
  cfg.dataDir = dir.path();
  vm::Engine engine(cfg);
  scenes::registerAll();
  engine.scenes().loadNow("L1");
  engine.step(1.0f / 60);
  app::Monkey monkey(9);
  monkey.check(engine, 1);
  game::ScoreManager::score = 200;  // a score that no judgement gave
  try {
    monkey.check(engine, 2);
    ADD_FAILURE() << "not caught";
  } catch (const app::MonkeyFailure& e) {
    EXPECT_STREQ(e.what(), "monkey 9, frame 2: score 200 but judgements add to 0");
  }
  vmtest::resetGameStatics();
}

}  // namespace
