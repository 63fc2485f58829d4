/*
 * Gives each test a fresh start: statics, log and random seed are reset in SetUp, the test calls
 * start() when its files are ready, and TearDown undoes it all.
 */
#pragma once
// An engine on a scratch data directory, with the saved-data and score statics at their
// class-initial values and the log kept quiet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/platform/ScratchDir.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/DigestSettings.h"
#include "game/progress/ScoreManager.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/SpeedLimit.h"

namespace progresstest {

inline void resetProgressStatics() {
  game::CryptograpicEncryption::resetStatics();
  game::ProgressSettings::resetStatics();
  game::ScoreManager::resetStatics();
  game::MainGamePlay::resetStatics();
  game::SpeedLimit::resetStatics();
}

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vm::Debug::resetStatics();
    vm::Debug::setEcho(false);
    resetProgressStatics();
    vm::Random::seed(7);
  }
  void TearDown() override {
    // The engine goes first, so nothing in it still runs when the statics are reset.
    engine.reset();
    resetProgressStatics();
    vm::Debug::resetStatics();
  }

  vm::Engine& start() {
    vm::EngineConfig cfg;
    cfg.dataDir = dir.path();
    // The new engine is built before the old one is destroyed; call engine.reset() first to keep
    // the two apart.
    engine = std::make_unique<vm::Engine>(cfg);
    return *engine;
  }

  // Declared before the engine, hence destroyed after it.
  vmtest::ScratchDir dir;
  std::unique_ptr<vm::Engine> engine;
};

}  // namespace progresstest
