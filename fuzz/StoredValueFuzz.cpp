// The digest store's readers over whatever entries a hand-edited store may hold, and its
// writers' round trip. The input is a list of entries: a key byte (a registry key, or its
// digest or index companion), a type byte, then the value (4 bytes for an int or float, or a
// length byte and the text).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"

namespace {

using game::CryptograpicEncryption;
using vm::PlayerPrefs;

std::vector<std::string> entryKeys() {
  std::vector<std::string> out;
  for (const game::PrefKey& k : game::prefkeys::kRegistry) {
    const std::string key(k.key);
    out.push_back(key);
    out.push_back(key + std::string(CryptograpicEncryption::kCheckSuffix));
    out.push_back(key + std::string(CryptograpicEncryption::kIndexSuffix));
  }
  return out;
}

struct Reader {
  const std::uint8_t* p;
  std::size_t left;
  bool take(void* out, std::size_t n) {
    if (left < n) return false;
    std::memcpy(out, p, n);
    p += n;
    left -= n;
    return true;
  }
};

}  // namespace

// One engine for the whole run, on a store in memory: its data directory holds a folder where
// the store file would be, which the store leaves alone and runs without.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::filesystem::path dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "veldmark-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    std::filesystem::create_directories(std::filesystem::path(tmpl) / "prefs.db");
    return std::filesystem::path(tmpl);
  }();
  vm::Debug::setEcho(false);
  vm::EngineConfig cfg;
  cfg.dataDir = dir;
  static vm::Engine engine(cfg);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> keys = entryKeys();
  PlayerPrefs::deleteAll();
  Reader in{data, size};
  std::uint8_t which = 0, type = 0;
  while (in.take(&which, 1) && in.take(&type, 1)) {
    const std::string& key = keys[which % keys.size()];
    if (type % 3 == 0) {
      std::int32_t v = 0;
      if (!in.take(&v, 4)) break;
      PlayerPrefs::setInt(key, v);
    } else if (type % 3 == 1) {
      float v = 0;
      if (!in.take(&v, 4)) break;
      PlayerPrefs::setFloat(key, v);
    } else {
      std::uint8_t n = 0;
      if (!in.take(&n, 1)) break;
      std::string text(n, '\0');
      if (!in.take(text.data(), n)) break;
      PlayerPrefs::setString(key, text);
    }
  }
  for (const game::PrefKey& k : game::prefkeys::kRegistry) {
    CryptograpicEncryption::HasKey(k.key);
    CryptograpicEncryption::GetInt(k.key, -7);
    CryptograpicEncryption::GetFloat(k.key, -7.0f);
    CryptograpicEncryption::GetString(k.key, "default");
  }
  // What is written through the digest reads back, whatever was there before.
  int i = 0;
  float f = 0;
  std::memcpy(&i, data, std::min<std::size_t>(size, 4));
  std::memcpy(&f, data, std::min<std::size_t>(size, 4));
  CryptograpicEncryption::SetInt("ScorePurpleKey", i);
  if (CryptograpicEncryption::GetInt("ScorePurpleKey", i == 0 ? 1 : 0) != i) std::abort();
  if (std::isfinite(f)) {
    CryptograpicEncryption::SetFloat("FloatKey", f);
    if (CryptograpicEncryption::GetFloat("FloatKey", f == 0 ? 1.0f : 0.0f) != f) std::abort();
  }
  const std::string name(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 64));
  CryptograpicEncryption::SetString("DNameKey", name);
  if (CryptograpicEncryption::GetString("DNameKey", name + "?") != name) std::abort();
  vm::Debug::clear();
  return 0;
}
