/*
 * Supplies the private key and key list that go into the saved-data digests. read() loads a
 * size-limited file, fromText() parses it and fromJson() lays its valid entries over the built-in
 * values, logging those it refuses. ProgressSettings keeps the result: current() loads the file
 * from the data directory on first need, while set() and loadFrom() replace it outright. Saved
 * values check only against the keys they were written with, so a change of settings makes older
 * ones read as defaults.
 */
#include "game/progress/DigestSettings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/platform/BoundedRead.h"
#include "engine/platform/Log.h"
#include "engine/services/Services.h"

namespace game {

const DigestSettings& DigestSettings::builtIn() {
  // A local static is built on the first call, so other statics, such as the digest class's
  // private key, can be initialised from it whatever the order of the source files.
  static const DigestSettings values{
      "Vm7qR2xLp9TzW4kHn3Bd",
      {"Ka8Lm2Qz", "Tr5Wn9Xe", "Pd3Hv7Jc", "Gb6Ys1Fu", "Nw4Ct8Ri"},
  };
  return values;
}

namespace {

bool lettersAndDigits(std::string_view s, std::size_t length) {
  // The range test keeps the answer to ASCII in any locale, and the unsigned parameter keeps bytes
  // above 127 from reaching isalnum() as negative numbers, which is undefined.
  return s.size() == length && std::all_of(s.begin(), s.end(), [](unsigned char c) {
           return c < 0x80 && std::isalnum(c);
         });
}

// Names the setting and where it came from; the value itself stays out of the log.
void refuse(std::string_view what, std::string_view source, std::string_view rule) {
  vm::Debug::log("Settings: " + std::string(what) + " in " + std::string(source) + " " +
                 std::string(rule) + "; the built-in value is kept.");
}

}  // namespace

bool DigestSettings::validPrivateKey(std::string_view s) {
  return lettersAndDigits(s, kPrivateKeyLength);
}

bool DigestSettings::validKey(std::string_view s) {
  return lettersAndDigits(s, kKeyLength);
}

DigestSettings DigestSettings::fromJson(const nlohmann::json& j, const DigestSettings& base,
                                        std::string_view source) {
  // Starting from the base means an absent or refused entry keeps its base value; the two settings
  // are judged separately.
  DigestSettings out = base;
  if (!j.is_object()) {
    refuse("the saved-data keys", source, "are not a JSON object");
    return out;
  }
  if (auto it = j.find("privateKey"); it != j.end()) {
    if (it->is_string() && validPrivateKey(it->get_ref<const std::string&>()))
      out.privateKey = it->get<std::string>();
    else
      refuse("privateKey", source, "must be 20 letters and digits");
  }
  if (auto it = j.find("keys"); it != j.end()) {
    bool ok = it->is_array() && it->size() == kKeyCount;
    // Testing ok first stops at the first bad string and skips indexing when the value is not an
    // array of the right size. The list is taken whole or not at all.
    for (std::size_t i = 0; ok && i < kKeyCount; ++i)
      ok = (*it)[i].is_string() && validKey((*it)[i].get_ref<const std::string&>());
    if (ok)
      for (std::size_t i = 0; i < kKeyCount; ++i) out.keys[i] = (*it)[i].get<std::string>();
    else
      refuse("keys", source, "must be five strings of 8 letters and digits");
  }
  return out;
}

std::optional<DigestSettings> DigestSettings::read(const std::filesystem::path& file,
                                                   std::string& why) {
  std::string text;
  const vm::ReadOutcome outcome = vm::readBounded(file, kMaxFileBytes, text);
  // A missing file is the normal case, not a failure, so loadFrom() does not throw for it either.
  if (outcome == vm::ReadOutcome::Missing) return builtIn();
  if (outcome != vm::ReadOutcome::Ok) {
    why = vm::describe(outcome, kMaxFileBytes);
    return std::nullopt;
  }
  return fromText(text, file.string());
}

DigestSettings DigestSettings::fromText(std::string_view text, std::string_view source) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    vm::Debug::log("Settings: " + std::string(source) +
                   " is not valid JSON; the built-in values are used.");
    return builtIn();
  }
  return fromJson(j, builtIn(), source);
}

DigestSettings DigestSettings::load(const std::filesystem::path& file) {
  std::string why;
  if (auto settings = read(file, why)) return *settings;
  vm::Debug::log("Settings: " + file.string() + " " + why + "; the built-in values are used.");
  return builtIn();
}

const DigestSettings& ProgressSettings::current() {
  if (active_) return *active_;
  vm::Engine* engine = vm::Engine::currentOrNull();
  // Returned without being stored, so that the file is still read once an engine exists.
  if (!engine) return DigestSettings::builtIn();
  active_ = DigestSettings::load(engine->services().dataDir() / DigestSettings::kFileName);
  return *active_;
}

void ProgressSettings::set(DigestSettings settings) {
  active_ = std::move(settings);
}

void ProgressSettings::loadFrom(const std::filesystem::path& file) {
  std::string why;
  auto settings = DigestSettings::read(file, why);
  // Thrown only when the file exists but cannot be read within the limit. Malformed JSON is logged
  // and yields the built-in values instead.
  if (!settings) throw std::invalid_argument("settings file '" + file.string() + "' " + why);
  set(std::move(*settings));
}

// The next current() reads the file again if an engine is running.
void ProgressSettings::resetStatics() {
  active_.reset();
}

}  // namespace game
