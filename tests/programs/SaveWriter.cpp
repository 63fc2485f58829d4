// The durability test's writer: saves a driver's name and a level's scores through the digest
// store, over and over, until it is killed.
//   veldmark_save_writer DATA_DIR SEED
// Round n writes the name "Driver n" on its own, then the level's scores (n in both modes) and
// its marker as one batch, as a level completion does; every fourth round also flushes. It
// carries on from the score it finds, so the values only grow across runs. One byte on
// standard output says the store is open and the writes begin.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  vm::Debug::setEcho(false);
  vm::EngineConfig cfg;
  cfg.dataDir = argv[1];
  cfg.seed = std::strtoull(argv[2], nullptr, 10);
  vm::Engine engine(cfg);
  using game::CryptograpicEncryption;
  namespace keys = game::prefkeys;
  CryptograpicEncryption::installKeys();

  int n = CryptograpicEncryption::GetInt(keys::kScorePurpleKey);
  if (::write(STDOUT_FILENO, "r", 1) != 1) return 1;
  for (;;) {
    ++n;
    CryptograpicEncryption::SetString(keys::kDNameKey, "Driver " + std::to_string(n));
    {
      vm::PlayerPrefs::Batch completion;
      CryptograpicEncryption::SetInt(keys::kScorePurpleKey, n);
      CryptograpicEncryption::SetInt(keys::kScorePurpleKeyFM, n);
      CryptograpicEncryption::SetString(keys::kGotoL2, "L1Completed");
    }
    if (n % 4 == 0) vm::PlayerPrefs::save();
  }
}
