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

// The seeds go round the four levels (seed % 4 + 1); one test a level, so that ctest plays the
// levels side by side.
class MonkeyOnLevel : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyOnLevel, RandomPlayKeepsEveryInvariant) {
  const int level = GetParam();
  const int seeds = fromEnv("VELDMARK_MONKEY_SEEDS", 50);
  const int seconds = fromEnv("VELDMARK_MONKEY_SECONDS", 30);
  vmtest::ScratchDir dir;
  int played = 0, failures = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    if (seed % 4 + 1 != level) continue;
    ++played;
    const std::string args = "sim --level " + std::to_string(level) + " --seconds " +
                             std::to_string(seconds) + " --monkey " + std::to_string(seed) +
                             " --data-dir " + (dir / std::to_string(seed)).string();
    const auto r = vmtest::runCommand(std::string(VELDMARK_BINARY) + " " + args + " 2>&1");
    if (r.code != 0) {
      ++failures;
      ADD_FAILURE() << args << "\n" << r.out;
    }
  }
  std::printf("monkey on L%d: seeds %d, %d s each, failures: %d\n", level, played, seconds,
              failures);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, MonkeyOnLevel, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "L" + std::to_string(info.param); });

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
