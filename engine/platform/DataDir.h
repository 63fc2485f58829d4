#pragma once
#include <filesystem>

namespace vm {

// Where saved data lives: `override` when set, else $XDG_DATA_HOME/veldmark (an absolute
// XDG_DATA_HOME only), else $HOME/.local/share/veldmark. The directory is created when missing;
// a failure to create it is not reported here but by whatever then fails to open a file in it.
std::filesystem::path resolveDataDir(const std::filesystem::path& override);

}  // namespace vm
