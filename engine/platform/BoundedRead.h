#pragma once
// Reading a whole file that a user may have put anything in: a directory, a device, a pipe or
// something huge is refused instead of being swallowed.
#include <cstddef>
#include <filesystem>
#include <string>

namespace vm {

enum class ReadOutcome { Ok, Missing, Directory, Unreadable, TooLarge };

// Reads `file` into `out` when it holds at most `maxBytes`. Reads in pieces, so that an endless
// source stops at the bound.
ReadOutcome readBounded(const std::filesystem::path& file, std::size_t maxBytes, std::string& out);

// "is a directory", "cannot be read", ... for messages that name the file first.
std::string describe(ReadOutcome outcome, std::size_t maxBytes);

}  // namespace vm
