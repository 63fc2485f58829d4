/*
 * Checks how saved progress is guarded: a write through CryptograpicEncryption leaves three
 * PlayerPrefs entries, the plain value, an MD5 digest and the index of the key used in that
 * digest. A read builds on all three and gives the caller's default when they disagree. The tests
 * write through the class, then look at or alter the raw entries through PlayerPrefs, and read
 * back through the class. Most run on DigestTest, which starts an engine on a scratch directory
 * first; CorruptStoreTest leaves the start to the test, so the store can be prepared or reopened.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ProgressFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Md5.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"
#include "support/Md5Vectors.h"

using game::CryptograpicEncryption;
using vm::PlayerPrefs;

namespace {

// Both routes to MD5 are held to the same vectors, because expectedDigest() below relies on
// vm::md5Hex as its reference for digests the class makes.
TEST(Md5, Rfc1321VectorsThroughTheEngineAndTheStore) {
  for (const vmtest::Md5Vector& v : vmtest::kRfc1321) {
    EXPECT_EQ(vm::md5Hex(v.input), v.digest) << '"' << v.input << '"';
    EXPECT_EQ(CryptograpicEncryption::Md5(v.input), v.digest) << '"' << v.input << '"';
  }
}

class DigestTest : public progresstest::ProgressTest {
 protected:
  // The base resets the statics and log first, so the engine starts on initial values. The key
  // list is still empty after this; the first write fills it.
  void SetUp() override {
    ProgressTest::SetUp();
    start();
  }

  // Companion entry names are the key plus a fixed suffix: "I" has its digest under
  // "I_encryption_check" and its index under "I_used_key". Changing either suffix would orphan
  // data already stored.
  static std::string check(const std::string& k) { return k + "_encryption_check"; }
  static std::string index(const std::string& k) { return k + "_used_key"; }

  // The digest as documented, built from the built-in secrets independently of the class.
  static std::string expectedDigest(const std::string& type, int i, const std::string& value) {
    // For SetInt("I", -5) with index 2 the hashed text is "int_", the private key, "_", the third
    // key, "_-5". The type prefix keeps equal texts of different types apart, and at() throws if
    // the index is outside the list.
    const auto& s = game::DigestSettings::builtIn();
    return vm::md5Hex(type + "_" + s.privateKey + "_" + s.keys.at(static_cast<size_t>(i)) + "_" +
                      value);
  }

  // Writes `value` until the drawn index is not 0, so that losing the index entry (which then
  // reads as 0) shows.
  static void setIntWithNonZeroIndex(const std::string& k, int value) {
    // Redraws at most 100 times, then gives up through the assertion. ASSERT macros return from
    // the enclosing function, which is why this helper returns void.
    CryptograpicEncryption::SetInt(k, value);
    for (int n = 0; n < 100 && PlayerPrefs::getInt(index(k)) == 0; ++n)
      CryptograpicEncryption::SetInt(k, value);
    ASSERT_NE(PlayerPrefs::getInt(index(k)), 0);
  }
};

TEST_F(DigestTest, EachWriteStoresTheValueInClearWithDigestAndIndex) {
  struct Case {
    const char* key;
    const char* type;
    std::string valueText;
    void (*write)(const char*);
  };
  const Case cases[] = {
      {"I", "int", "-5", [](const char* k) { CryptograpicEncryption::SetInt(k, -5); }},
      {"F", "float", "1500", [](const char* k) { CryptograpicEncryption::SetFloat(k, 1.5f); }},
      {"S", "string", "Ann Veld",
       [](const char* k) { CryptograpicEncryption::SetString(k, "Ann Veld"); }},
      {"E", "string", "", [](const char* k) { CryptograpicEncryption::SetString(k, ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.write(c.key);
    // The default of -1 turns a missing index into a failure at the next line; the usual default
    // of 0 would pass as a valid index.
    const int i = PlayerPrefs::getInt(index(c.key), -1);
    ASSERT_GE(i, 0);
    ASSERT_LE(i, 4);
    const std::string digest = PlayerPrefs::getString(check(c.key));
    EXPECT_EQ(digest, expectedDigest(c.type, i, c.valueText));
    EXPECT_EQ(digest.size(), 32u);
    // Lower case matters because a stored digest in upper case is refused, as the tampering test
    // shows.
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(CryptograpicEncryption::HasKey(c.key));
  }
  EXPECT_EQ(PlayerPrefs::getInt("I"), -5);
  EXPECT_EQ(PlayerPrefs::getFloat("F"), 1.5f);
  EXPECT_EQ(PlayerPrefs::getString("S"), "Ann Veld");

  // The defaults differ from the stored values, so a read that fell back to its default could not
  // pass here.
  EXPECT_EQ(CryptograpicEncryption::GetInt("I", 9), -5);
  EXPECT_EQ(CryptograpicEncryption::GetFloat("F", 9), 1.5f);
  EXPECT_EQ(CryptograpicEncryption::GetString("S", "x"), "Ann Veld");
  // An empty string reads back as itself, and the key is present.
  EXPECT_EQ(CryptograpicEncryption::GetString("E", "x"), "");
  EXPECT_TRUE(CryptograpicEncryption::HasKey("E"));
}

// Reading must have no side effects: after four reads neither the value nor a companion entry
// exists, and HasKey still says no.
TEST_F(DigestTest, AKeyNeverWrittenReadsAsTheDefaultAndCreatesNothing) {
  const std::string k(game::prefkeys::kScorePurpleKey);
  EXPECT_EQ(CryptograpicEncryption::GetInt(k), 0);
  EXPECT_EQ(CryptograpicEncryption::GetInt(k, 33), 33);
  EXPECT_EQ(CryptograpicEncryption::GetString(k), "");
  EXPECT_EQ(CryptograpicEncryption::GetFloat(k, 2.5f), 2.5f);
  EXPECT_FALSE(CryptograpicEncryption::HasKey(k));
  EXPECT_FALSE(PlayerPrefs::hasKey(check(k)));
  EXPECT_FALSE(PlayerPrefs::hasKey(index(k)));
}

// Each case breaks one of the three entries of a good key. The read then gives the default, yet
// HasKey stays true, so presence alone does not tell a caller that the value will be accepted.
TEST_F(DigestTest, TamperedValueDigestOrIndexYieldsTheDefaultButTheKeyStaysPresent) {
  struct Case {
    const char* what;
    void (*tamper)(const std::string& k);
  };
  // The string "1200" has the same text as the stored integer, so this case needs the type to
  // count as well as the text. The changed index stays within 0 to 4 (4 wraps to 0) and picks a
  // different key, while 5 and -1 lie just outside the list.
  const Case cases[] = {
      {"value edited", [](const std::string& k) { PlayerPrefs::setInt(k, 9999); }},
      {"value of another type", [](const std::string& k) { PlayerPrefs::setString(k, "1200"); }},
      {"digest edited",
       [](const std::string& k) {
         std::string d = PlayerPrefs::getString(check(k));
         // Swaps in a digit that is sure to differ while keeping the length at 32, so only the
         // content can cause the refusal.
         d[0] = d[0] == 'a' ? 'b' : 'a';
         PlayerPrefs::setString(check(k), d);
       }},
      {"digest in upper case",
       [](const std::string& k) {
         std::string d = PlayerPrefs::getString(check(k));
         // The cast to unsigned char is needed because toupper is undefined for negative char
         // values.
         for (char& c : d) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         PlayerPrefs::setString(check(k), d);
       }},
      {"digest removed", [](const std::string& k) { PlayerPrefs::deleteKey(check(k)); }},
      {"digest of another type", [](const std::string& k) { PlayerPrefs::setInt(check(k), 1); }},
      {"index changed",
       [](const std::string& k) {
         PlayerPrefs::setInt(index(k), (PlayerPrefs::getInt(index(k)) + 1) % 5);
       }},
      {"index removed", [](const std::string& k) { PlayerPrefs::deleteKey(index(k)); }},
      {"index above the list", [](const std::string& k) { PlayerPrefs::setInt(index(k), 5); }},
      {"index negative", [](const std::string& k) { PlayerPrefs::setInt(index(k), -1); }},
  };
  // Written once before the loop and never again, so reading 41 in each round shows that damage to
  // one key does not spread.
  CryptograpicEncryption::SetInt("Other", 41);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string k = "ScoreGreenKey";
    setIntWithNonZeroIndex(k, 1200);
    ASSERT_EQ(CryptograpicEncryption::GetInt(k, -7), 1200);
    c.tamper(k);
    // -7 is neither the stored 1200 nor the implicit default 0, so the result can only be the
    // default passed in.
    EXPECT_EQ(CryptograpicEncryption::GetInt(k, -7), -7);
    EXPECT_EQ(CryptograpicEncryption::GetInt(k), 0);
    EXPECT_TRUE(CryptograpicEncryption::HasKey(k));
    // Nothing is repaired, and other progress is untouched.
    EXPECT_EQ(CryptograpicEncryption::GetInt(k, -7), -7);
    EXPECT_EQ(CryptograpicEncryption::GetInt("Other"), 41);
    // The next write makes the key good again.
    CryptograpicEncryption::SetInt(k, 5);
    EXPECT_EQ(CryptograpicEncryption::GetInt(k, -7), 5);
  }
}

TEST_F(DigestTest, TamperedStringYieldsTheDefault) {
  CryptograpicEncryption::SetString("DNameKey", "Ann");
  PlayerPrefs::setString("DNameKey", "Bob");
  EXPECT_EQ(CryptograpicEncryption::GetString("DNameKey"), "");
  EXPECT_EQ(CryptograpicEncryption::GetString("DNameKey", "Driver"), "Driver");
  EXPECT_TRUE(CryptograpicEncryption::HasKey("DNameKey"));
}

// The digest covers the float's floored thousandths, so an edit that stays within the same
// thousandth goes unnoticed.
TEST_F(DigestTest, FloatsAreGuardedToThousandthsOnly) {
  struct Case {
    float stored;
    bool passes;
  };
  // 1.0001f is hashed as "1000". 1.0004f and 1.0009f also floor to 1000 and pass; 1.002f gives
  // 1002 and 0.999f gives 999, so both fail.
  const Case cases[] = {{1.0004f, true}, {1.0009f, true}, {1.002f, false}, {0.999f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    CryptograpicEncryption::SetFloat("F", 1.0001f);
    PlayerPrefs::setFloat("F", c.stored);
    // An accepted read returns the float found in the store, not the 1.0001f that was written.
    EXPECT_EQ(CryptograpicEncryption::GetFloat("F", -1.0f), c.passes ? c.stored : -1.0f);
  }
}

TEST(FloatText, FloorOfThousandthsWithoutAFractionPart) {
  struct Case {
    float value;
    const char* text;
  };
  // Flooring goes towards minus infinity: -0.0005f is -0.5 thousandths and becomes "-1", where
  // truncation would give 0. Negative zero must give "0" without a sign, or its digest text would
  // differ from that of plain zero.
  const Case cases[] = {
      {1.5f, "1500"}, {-0.0005f, "-1"},  {1.0001f, "1000"}, {0.0f, "0"},
      {-0.0f, "0"},   {-2.25f, "-2250"}, {0.0009f, "0"},    {123.4567f, "123456"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CryptograpicEncryption::floatText(c.value), c.text) << c.value;
  EXPECT_EQ(CryptograpicEncryption::intText(-5), "-5");
  EXPECT_EQ(CryptograpicEncryption::intText(123456), "123456");
}

TEST_F(DigestTest, NegativeZeroSurvivesTheStore) {
  CryptograpicEncryption::SetFloat("Z", -0.0f);
  // -0.0f and 0.0f compare equal, so this shows that the digest check passed and the default 4.0f
  // was not used; it says nothing about the sign.
  EXPECT_EQ(CryptograpicEncryption::GetFloat("Z", 4.0f), 0.0f);
}

// The value stays at 300, so only the drawn index can vary between writes. At least 3 of the 5
// possible indices must turn up in 20 draws, and each write must read back whichever was drawn.
TEST_F(DigestTest, RewritingDrawsFreshIndicesAndEveryWriteReadsBack) {
  std::set<int> indices;
  for (int n = 0; n < 20; ++n) {
    CryptograpicEncryption::SetInt("Same", 300);
    indices.insert(PlayerPrefs::getInt("Same_used_key"));
    ASSERT_EQ(CryptograpicEncryption::GetInt("Same", -1), 300);
  }
  EXPECT_GE(indices.size(), 3u);
}

TEST_F(DigestTest, DeleteKeyRemovesTheValueAndBothCompanions) {
  CryptograpicEncryption::SetInt("ScorePurpleKey", 700);
  CryptograpicEncryption::SetInt("ScoreGreenKey", 800);
  CryptograpicEncryption::DeleteKey("ScorePurpleKey");
  for (const char* e :
       {"ScorePurpleKey", "ScorePurpleKey_encryption_check", "ScorePurpleKey_used_key"})
    EXPECT_FALSE(PlayerPrefs::hasKey(e)) << e;
  EXPECT_FALSE(CryptograpicEncryption::HasKey("ScorePurpleKey"));
  EXPECT_EQ(CryptograpicEncryption::GetInt("ScoreGreenKey"), 800);
}

// The fixture's reset leaves the list empty and starting the engine does not fill it; the first
// write does. Stored indices are positions in this list, so its order must not change between
// installs.
TEST_F(DigestTest, TheKeyListIsInstalledWhenFirstNeeded) {
  ASSERT_TRUE(CryptograpicEncryption::keys.empty());
  CryptograpicEncryption::SetInt("K", 1);
  const auto& s = game::DigestSettings::builtIn();
  EXPECT_EQ(CryptograpicEncryption::keys, std::vector<std::string>(s.keys.begin(), s.keys.end()));
  // Installing again keeps the same list in the same order, so old data still reads.
  CryptograpicEncryption::installKeys();
  EXPECT_EQ(CryptograpicEncryption::GetInt("K", -1), 1);
}

TEST(PrefKeys, RegistryHoldsEachKeyOnceAndTheResetClearsTheTimerScoresOnly) {
  std::set<std::string_view> seen;
  std::set<std::string_view> cleared;
  for (const game::PrefKey& k : game::prefkeys::kRegistry) {
    // insert() reports false for a key already in the set, which is how a duplicate in the
    // registry shows.
    EXPECT_TRUE(seen.insert(k.key).second) << k.key;
    if (k.clearedByGameDataReset) cleared.insert(k.key);
  }
  // Comparing whole sets catches both a timer score the reset would miss and another key it would
  // wrongly clear.
  EXPECT_EQ(cleared, std::set<std::string_view>(game::prefkeys::kTimerModeScores.begin(),
                                                game::prefkeys::kTimerModeScores.end()));
  EXPECT_EQ(game::prefkeys::find("gotoL3")->fixedValue, "L2Completed");
  EXPECT_EQ(game::prefkeys::find("nope"), nullptr);
}

// Unlike DigestTest it does not start the engine in SetUp, so a test can place a file or restart
// as it needs.
class CorruptStoreTest : public progresstest::ProgressTest {};

TEST_F(CorruptStoreTest, AnUnreadableStoreReadsAsFreshAndTakesNewProgress) {
  // The file must be in place before start(), so that the engine meets it when it opens the data
  // directory.
  vmtest::writeFile(dir / "prefs.db", std::string(4096, '\x5a'));
  start();
  EXPECT_EQ(CryptograpicEncryption::GetInt("ScorePurpleKey", 3), 3);
  EXPECT_FALSE(CryptograpicEncryption::HasKey("ScorePurpleKey"));
  CryptograpicEncryption::SetInt("ScorePurpleKey", 900);
  EXPECT_EQ(CryptograpicEncryption::GetInt("ScorePurpleKey"), 900);
}

TEST_F(CorruptStoreTest, ProgressSurvivesARestart) {
  start();
  CryptograpicEncryption::SetInt("ScorePurpleKey", 900);
  CryptograpicEncryption::SetString("DNameKey", "Ann");
  // Dropping the engine and the class statics leaves only the files in the scratch directory to
  // carry the values over to the second start.
  engine.reset();
  CryptograpicEncryption::resetStatics();
  start();
  EXPECT_EQ(CryptograpicEncryption::GetInt("ScorePurpleKey"), 900);
  EXPECT_EQ(CryptograpicEncryption::GetString("DNameKey"), "Ann");
}

}  // namespace

namespace {

// Written until a digest's first byte is below 0x10: it keeps its 32 digits and reads back.
TEST_F(DigestTest, AStoredDigestWithALeadingZeroKeepsItsLength) {
  int value = 0;
  // About one digest in 16 begins with '0', so a miss in 500 different values is next to
  // impossible. If it happens, value ends at 500 and the assertion below reports it.
  for (; value < 500; ++value) {
    CryptograpicEncryption::SetInt("Lead", value);
    if (PlayerPrefs::getString("Lead_encryption_check").starts_with('0')) break;
  }
  ASSERT_LT(value, 500) << "no digest with a small first byte";
  EXPECT_EQ(PlayerPrefs::getString("Lead_encryption_check").size(), 32u);
  EXPECT_EQ(CryptograpicEncryption::GetInt("Lead", -1), value);
}

// Reads that fail say nothing and change nothing: the entries stay as found until the next
// write of that key.
TEST_F(DigestTest, AFailedCheckLogsNothingAndLeavesTheEntriesAsTheyAre) {
  CryptograpicEncryption::SetInt("ScorePurpleKey", 1200);
  PlayerPrefs::setInt("ScorePurpleKey", 1300);
  const std::string digest = PlayerPrefs::getString("ScorePurpleKey_encryption_check");
  const int index = PlayerPrefs::getInt("ScorePurpleKey_used_key");
  // Emptied after the setup, so that any line found later comes from the reads.
  vm::Debug::clear();
  EXPECT_EQ(CryptograpicEncryption::GetInt("ScorePurpleKey"), 0);
  // Reading an integer key as a string or float is refused in the same quiet way as an edited
  // value.
  EXPECT_EQ(CryptograpicEncryption::GetString("ScorePurpleKey", "d"), "d");
  EXPECT_EQ(CryptograpicEncryption::GetFloat("ScorePurpleKey", 2.0f), 2.0f);
  EXPECT_EQ(CryptograpicEncryption::GetInt("NeverWritten", 4), 4);
  EXPECT_TRUE(vm::Debug::lines().empty());
  EXPECT_EQ(PlayerPrefs::getInt("ScorePurpleKey"), 1300);
  EXPECT_EQ(PlayerPrefs::getString("ScorePurpleKey_encryption_check"), digest);
  EXPECT_EQ(PlayerPrefs::getInt("ScorePurpleKey_used_key"), index);
  EXPECT_FALSE(PlayerPrefs::hasKey("NeverWritten"));
}

}  // namespace
