#pragma once
// The secrets of the saved-progress digest: the private key and the five key strings. They are
// settings: the built-in values (kept in one place, DigestSettings.cpp) unless the settings file
// of the data directory or the command line gives others. Their values never reach a log line.
#include <array>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct DigestSettings {
  static constexpr std::size_t kPrivateKeyLength = 20;
  static constexpr std::size_t kKeyLength = 8;
  static constexpr std::size_t kKeyCount = 5;
  // The file in the data directory that may override them.
  static constexpr const char* kFileName = "settings.json";

  std::string privateKey;
  std::array<std::string, kKeyCount> keys;  // their order is part of the stored format

  static const DigestSettings& builtIn();

  // Letters and digits only, of the fixed length.
  static bool validPrivateKey(std::string_view s);
  static bool validKey(std::string_view s);

  // `base` with the members "privateKey" (a string) and "keys" (an array of five strings) of
  // `j` applied. A member that is missing keeps its base value; one that is malformed keeps it
  // too and is named (never its value) in one log line mentioning `source`.
  static DigestSettings fromJson(const nlohmann::json& j, const DigestSettings& base,
                                 std::string_view source);
  // The built-in values overridden by the JSON `text`; text that is not JSON gives the built-in
  // values with a log line naming `source`.
  static DigestSettings fromText(std::string_view text, std::string_view source);
  // The built-in values overridden by `file`; an absent file gives the built-in values, a
  // malformed one too, with a log line. Nothing when the file is there but cannot be read (a
  // directory, unreadable, larger than kMaxFileBytes): `why` says so.
  static std::optional<DigestSettings> read(const std::filesystem::path& file, std::string& why);
  // As read(), with the built-in values and a log line for a file that cannot be read.
  static DigestSettings load(const std::filesystem::path& file);
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;
};

// The settings in force for this process.
class ProgressSettings {
 public:
  // What was set(), else the data directory's settings file of the current engine (read on
  // first use), else the built-in values when no engine runs.
  static const DigestSettings& current();
  // From the command line: takes the place of the settings file.
  static void set(DigestSettings settings);
  // Reads `file` (see DigestSettings::read) and puts it in force. A file that is there but
  // cannot be read throws std::invalid_argument naming it: the game does not start on
  // secrets other than the player's.
  static void loadFrom(const std::filesystem::path& file);

  static void resetStatics();

 private:
  static inline std::optional<DigestSettings> active_;
};

}  // namespace game
