#pragma once
// Where the game's asset files live, and the one-time note about a missing one.
#include <filesystem>
#include <string_view>

namespace app {

// $VELDMARK_ASSETS when set, else the assets folder of the source tree the game was built from.
std::filesystem::path assetsDir();

// Logs "missing asset file: <path>" the first time a path is reported; the caller goes on
// without it.
void reportMissingAsset(const std::filesystem::path& path);

}  // namespace app
