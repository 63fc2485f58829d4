/*
 * Stores each value beside a digest of it and hands it back only while the two agree. A Set method
 * writes the value, then SaveEncryption() picks one of the keys, digests the value's text with it
 * and stores the digest and the key's index. A Get method reads the value, rebuilds the same text
 * and lets CheckEncryption() compare digests, falling back to the caller's default. Both sides
 * share the static private key and key list, which are installed on first use if no scene has done
 * so.
 */
#include "game/progress/CryptograpicEncryption.h"

#include <charconv>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Md5.h"

namespace game {

namespace {

std::string entry(std::string_view key, std::string_view suffix) {
  std::string s(key);
  s += suffix;
  return s;
}

// An empty list is the mark for "not installed"; the private key cannot serve, since it starts out
// with the built-in value.
void ensureKeys() {
  if (CryptograpicEncryption::keys.empty()) CryptograpicEncryption::installKeys();
}

}  // namespace

// Takes copies, so settings changed later have no effect here until this runs again. Values saved
// under other keys then fail their check and read as the default.
void CryptograpicEncryption::installKeys() {
  const DigestSettings& s = ProgressSettings::current();
  privateKey = s.privateKey;
  keys.assign(s.keys.begin(), s.keys.end());
}

std::string CryptograpicEncryption::Md5(std::string_view strToEncrypt) {
  std::string hex = vm::md5Hex(strToEncrypt);
  if (hex.size() < 32) hex.insert(0, 32 - hex.size(), '0');
  return hex;
}

std::string CryptograpicEncryption::digestText(std::string_view type, int index,
                                               std::string_view value) {
  ensureKeys();
  // On a read the index comes from the store and may be any number. The empty result makes
  // CheckEncryption() fail.
  if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) return {};
  std::string text;
  text.reserve(type.size() + privateKey.size() + keys[index].size() + value.size() + 3);
  // With the type word in the text, an int saved as 5 does not pass the check when read as the
  // string "5".
  text += type;
  text += '_';
  text += privateKey;
  text += '_';
  text += keys[static_cast<std::size_t>(index)];
  text += '_';
  text += value;
  return Md5(text);
}

void CryptograpicEncryption::SaveEncryption(std::string_view key, std::string_view type,
                                            std::string_view value) {
  ensureKeys();
  const int index = vm::Random::range(0, static_cast<int>(keys.size()));
  vm::PlayerPrefs::setString(entry(key, kCheckSuffix), digestText(type, index, value));
  // The check needs the index to rebuild the digest with the same key.
  vm::PlayerPrefs::setInt(entry(key, kIndexSuffix), index);
}

bool CryptograpicEncryption::CheckEncryption(std::string_view key, std::string_view type,
                                             std::string_view value) {
  // A missing index reads as 0, which is a valid position, so it is the test for the digest entry
  // below that turns away a value saved without companions.
  const int index = vm::PlayerPrefs::getInt(entry(key, kIndexSuffix), 0);
  const std::string expected = digestText(type, index, value);
  const std::string check = entry(key, kCheckSuffix);
  if (expected.empty() || !vm::PlayerPrefs::hasKey(check)) return false;
  return vm::PlayerPrefs::getString(check) == expected;
}

// Each Set* and DeleteKey is one batch, so that the value and its companions are saved
// together: a crash leaves the old triple or the new one, never a value under a stale digest.
void CryptograpicEncryption::SetInt(std::string_view key, int value) {
  vm::PlayerPrefs::Batch batch;
  vm::PlayerPrefs::setInt(key, value);
  SaveEncryption(key, kIntType, intText(value));
}

void CryptograpicEncryption::SetFloat(std::string_view key, float value) {
  vm::PlayerPrefs::Batch batch;
  vm::PlayerPrefs::setFloat(key, value);
  SaveEncryption(key, kFloatType, floatText(value));
}

void CryptograpicEncryption::SetString(std::string_view key, std::string_view value) {
  vm::PlayerPrefs::Batch batch;
  vm::PlayerPrefs::setString(key, value);
  SaveEncryption(key, kStringType, value);
}

int CryptograpicEncryption::GetInt(std::string_view key, int defaultValue) {
  // The 0 is only a placeholder: with no entry under the key there is normally no digest either,
  // and the caller's default is returned.
  const int value = vm::PlayerPrefs::getInt(key, 0);
  return CheckEncryption(key, kIntType, intText(value)) ? value : defaultValue;
}

float CryptograpicEncryption::GetFloat(std::string_view key, float defaultValue) {
  const float value = vm::PlayerPrefs::getFloat(key, 0.0f);
  return CheckEncryption(key, kFloatType, floatText(value)) ? value : defaultValue;
}

std::string CryptograpicEncryption::GetString(std::string_view key, std::string_view defaultValue) {
  std::string value = vm::PlayerPrefs::getString(key);
  if (CheckEncryption(key, kStringType, value)) return value;
  return std::string(defaultValue);
}

bool CryptograpicEncryption::HasKey(std::string_view key) {
  return vm::PlayerPrefs::hasKey(key);
}

void CryptograpicEncryption::DeleteKey(std::string_view key) {
  vm::PlayerPrefs::Batch batch;
  vm::PlayerPrefs::deleteKey(key);
  vm::PlayerPrefs::deleteKey(entry(key, kCheckSuffix));
  vm::PlayerPrefs::deleteKey(entry(key, kIndexSuffix));
}

std::string CryptograpicEncryption::intText(int value) {
  return std::to_string(value);
}

std::string CryptograpicEncryption::floatText(float value) {
  // Adding 0 turns a negative zero into 0, so that the text is the same after the store's
  // round trip.
  const float thousandths = std::floor(value * 1000.0f) + 0.0f;
  char buf[64];
  // 2.5 becomes "2500", while 100 becomes "1e+05", the shorter form of 100000. Saved digests
  // depend on this exact text, so another format would make stored floats fail their check.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, thousandths);
  return ec == std::errc{} ? std::string(buf, end) : std::string();
}

// Emptying the list makes the next digest install the settings in force again.
void CryptograpicEncryption::resetStatics() {
  privateKey = DigestSettings::builtIn().privateKey;
  keys.clear();
}

}  // namespace game
