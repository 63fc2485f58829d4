#pragma once
// Saved progress, guarded against editing by hand. Every value is stored in clear under the
// caller's key, with two companion entries: key + "_encryption_check" (an MD5 digest of the
// value text mixed with the secrets) and key + "_used_key" (which of the five key strings went
// into it). A read whose digest no longer matches returns the caller's default. Nothing is
// enciphered; nothing is flushed here. Each write is one batch of the store (see
// vm::PlayerPrefs::Batch), and a caller's batch around several writes makes them one.
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/DigestSettings.h"

namespace game {

class CryptograpicEncryption {
 public:
  CryptograpicEncryption() = delete;

  static inline std::string privateKey = DigestSettings::builtIn().privateKey;  // secret
  // The key list; empty until installed by the components that begin a scene.
  static inline std::vector<std::string> keys;

  // Installs the key list (and the private key) of the settings in force. The operations below
  // install it themselves when nothing has yet.
  static void installKeys();

  // The MD5 digest of the UTF-8 bytes, 32 lower-case hexadecimal digits.
  static std::string Md5(std::string_view strToEncrypt);
  // Digest of type word + "_" + privateKey + "_" + keys[index] + "_" + value text; empty when
  // the index lies outside the key list.
  static std::string digestText(std::string_view type, int index, std::string_view value);

  static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
  static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // The value entry exists; the companions are not consulted.
  static bool HasKey(std::string_view key);
  // The value entry and both companions.
  static void DeleteKey(std::string_view key);

  // Value texts, the form in which a value enters the digest.
  static std::string intText(int value);
  static std::string floatText(float value);  // floor(value x 1000), shortest float text

  static inline constexpr std::string_view kCheckSuffix = "_encryption_check";
  static inline constexpr std::string_view kIndexSuffix = "_used_key";
  static inline constexpr std::string_view kIntType = "int";
  static inline constexpr std::string_view kFloatType = "float";
  static inline constexpr std::string_view kStringType = "string";

  static void resetStatics();
};

}  // namespace game
