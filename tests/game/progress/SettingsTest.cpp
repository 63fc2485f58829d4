/*
 * Covers where the digest secrets come from: the built-in values, a settings file in the data
 * directory, or a call to ProgressSettings::set(), which wins over the file. Tests prepare the
 * source, start the engine, and let CryptograpicEncryption take the secrets up through
 * installKeys() or its first write. They also check that bad settings fall back field by field and
 * that no secret reaches the log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ProgressFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/DigestSettings.h"

using game::CryptograpicEncryption;
using game::DigestSettings;
using game::ProgressSettings;

namespace {

// These have the accepted form, 20 letters and digits for the private key and 8 for each list key,
// and differ from the built-in ones so the source of a value can be told.
const char* const kOwnKey = "Q1l1D9j4D9l8R2h6R9k7";
const char* const kOwnKeys[] = {"AAAA1111", "BBBB2222", "CCCC3333", "DDDD4444", "EEEE5555"};

nlohmann::json ownSettings() {
  return {{"privateKey", kOwnKey},
          {"keys", {kOwnKeys[0], kOwnKeys[1], kOwnKeys[2], kOwnKeys[3], kOwnKeys[4]}}};
}

// No log line holds any secret, built in or given.
void expectNoSecretLogged() {
  // Covers both sets of secrets, since a message about a rejected file could leak the given value
  // as easily as the built-in one.
  std::vector<std::string> secrets{DigestSettings::builtIn().privateKey, kOwnKey};
  for (const auto& k : DigestSettings::builtIn().keys) secrets.push_back(k);
  for (const char* k : kOwnKeys) secrets.emplace_back(k);
  for (const std::string& line : vm::Debug::lines())
    for (const std::string& s : secrets)
      EXPECT_EQ(line.find(s), std::string::npos) << "a secret in: " << line;
}

class SettingsTest : public progresstest::ProgressTest {
 protected:
  // Call this before start(), so the file is there when the settings are read.
  void writeSettings(const std::string& text) {
    vmtest::writeFile(dir / DigestSettings::kFileName, text);
  }
};

TEST(DigestSettingsForm, BuiltInValuesHaveTheFixedForm) {
  const DigestSettings& s = DigestSettings::builtIn();
  EXPECT_TRUE(DigestSettings::validPrivateKey(s.privateKey));
  for (const auto& k : s.keys) EXPECT_TRUE(DigestSettings::validKey(k)) << k;
  // The literal is split because a hex escape takes in all hex digits that follow it, and "123"
  // would be swallowed. Its two-byte letter brings the text to 8 bytes, so the length fits and
  // only the characters can be at fault.
  for (const char* bad : {"", "Abc12345x", "Abc1234", "Abc_1234", "Abc 1234",
                          "Abc\xc3\xa9"
                          "123"})
    EXPECT_FALSE(DigestSettings::validKey(bad)) << bad;
}

TEST_F(SettingsTest, WithoutASettingsFileTheBuiltInValuesHold) {
  start();
  CryptograpicEncryption::SetInt("K", 5);
  EXPECT_EQ(CryptograpicEncryption::privateKey, DigestSettings::builtIn().privateKey);
  EXPECT_EQ(ProgressSettings::current().keys, DigestSettings::builtIn().keys);
  EXPECT_TRUE(vm::Debug::lines().empty());
}

TEST_F(SettingsTest, TheSettingsFileOverridesTheSecretsAndOnlyTheyReadTheData) {
  writeSettings(ownSettings().dump());
  start();
  CryptograpicEncryption::installKeys();
  EXPECT_EQ(CryptograpicEncryption::privateKey, kOwnKey);
  ASSERT_EQ(CryptograpicEncryption::keys.size(), 5u);
  EXPECT_EQ(CryptograpicEncryption::keys[3], kOwnKeys[3]);

  CryptograpicEncryption::SetInt("ScorePurpleKey", 640);
  // The index is drawn at each write, so the expected digest has to be built from the one actually
  // stored.
  const int i = vm::PlayerPrefs::getInt("ScorePurpleKey_used_key");
  EXPECT_EQ(vm::PlayerPrefs::getString("ScorePurpleKey_encryption_check"),
            CryptograpicEncryption::Md5(std::string("int_") + kOwnKey + "_" +
                                        kOwnKeys[static_cast<size_t>(i)] + "_640"));
  EXPECT_EQ(CryptograpicEncryption::GetInt("ScorePurpleKey"), 640);

  // Data written under other secrets does not pass under the built-in ones.
  ProgressSettings::set(DigestSettings::builtIn());
  // The class keeps its own privateKey and keys, so they are installed again after the settings
  // change. The stored index is still valid but now selects another secret, and the digest no
  // longer matches.
  CryptograpicEncryption::installKeys();
  EXPECT_EQ(CryptograpicEncryption::GetInt("ScorePurpleKey", -1), -1);
  expectNoSecretLogged();
}

TEST_F(SettingsTest, SetTakesThePlaceOfTheFile) {
  writeSettings(ownSettings().dump());
  DigestSettings s = DigestSettings::builtIn();
  s.privateKey = "ZZZZZZZZZZ0000000000";
  ProgressSettings::set(s);
  start();
  CryptograpicEncryption::installKeys();
  EXPECT_EQ(CryptograpicEncryption::privateKey, "ZZZZZZZZZZ0000000000");
  // The file holds different keys, so finding the built-in one here shows that the file was not
  // merged in.
  EXPECT_EQ(CryptograpicEncryption::keys[0], DigestSettings::builtIn().keys[0]);
}

// The private key and the list are judged separately: a bad private key falls back to the built-in
// one while the file's list still applies, and the other way round. A broken file loses both.
TEST_F(SettingsTest, BadSettingsKeepTheBuiltInValuesAndNameOnlyTheSetting) {
  struct Case {
    std::string file;
    bool keyKept;   // privateKey is the built-in one
    bool keysKept;  // keys are the built-in ones
    const char* logged;
  };
  nlohmann::json shortKey = ownSettings();
  // 19 characters, one short; the next case has the right length but ends in a symbol.
  shortKey["privateKey"] = "Q1g9Q0h3Q8g9Y4z6K3j";
  nlohmann::json symbolKey = ownSettings();
  symbolKey["privateKey"] = "Q1g9Q0h3Q8g9Y4z6K3j!";
  nlohmann::json fourKeys = ownSettings();
  // Removes the fifth entry. A list of four is refused as a whole, as is one with a single bad
  // key.
  fourKeys["keys"].erase(4);
  nlohmann::json badKey = ownSettings();
  badKey["keys"][2] = "CCCC-333";
  nlohmann::json numberKey = ownSettings();
  numberKey["privateKey"] = 12345;
  const Case cases[] = {
      {shortKey.dump(), true, false, "privateKey"},
      {symbolKey.dump(), true, false, "privateKey"},
      {numberKey.dump(), true, false, "privateKey"},
      {fourKeys.dump(), false, true, "keys"},
      {badKey.dump(), false, true, "keys"},
      {"{\"privateKey\": \"Q1l1D9j4D9l8R2h6R9k7\"", true, true, "not valid JSON"},
      {"[1, 2]", true, true, "not a JSON object"},
      {"{\"other\": 1}", true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    vm::Debug::clear();
    // Forgets the settings of the previous case, so this case's file is the one that counts.
    ProgressSettings::resetStatics();
    writeSettings(c.file);
    start();
    const DigestSettings& s = ProgressSettings::current();
    EXPECT_EQ(s.privateKey == DigestSettings::builtIn().privateKey, c.keyKept);
    EXPECT_EQ(s.keys == DigestSettings::builtIn().keys, c.keysKept);
    const auto lines = vm::Debug::lines();
    if (c.logged) {
      // One line per bad file, naming the setting or the kind of error. A null entry means
      // silence: an unknown setting is ignored without a message.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    } else {
      EXPECT_TRUE(lines.empty());
    }
    expectNoSecretLogged();
    // Whatever the file, progress still round-trips.
    CryptograpicEncryption::resetStatics();
    // The reset above emptied the key list, so this write installs the secrets of the current
    // case.
    CryptograpicEncryption::SetInt("K", 12);
    EXPECT_EQ(CryptograpicEncryption::GetInt("K"), 12);
  }
}

}  // namespace
