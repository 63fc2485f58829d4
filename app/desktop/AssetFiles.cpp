/*
 * Picks the asset folder and keeps the missing paths already logged for the whole run.
 */
#include "app/desktop/AssetFiles.h"

#include <cstdlib>
#include <set>
#include <string>

#include "engine/platform/Log.h"

namespace app {

std::filesystem::path assetsDir() {
  // A variable set to an empty string counts as unset.
  if (const char* env = std::getenv("VELDMARK_ASSETS"); env && *env) return env;
  return VELDMARK_ASSETS_DIR;
}

void reportMissingAsset(const std::filesystem::path& path) {
  static std::set<std::string> reported;
  if (reported.insert(path.string()).second) vm::Debug::log("missing asset file: " + path.string());
}

}  // namespace app
