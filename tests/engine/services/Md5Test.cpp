/*
 * Checks md5Hex against the RFC 1321 vectors and two inputs of awkward bytes.
 */
#include <gtest/gtest.h>

#include "engine/services/Md5.h"
#include "support/Md5Vectors.h"

using vm::md5Hex;

TEST(Md5, Rfc1321TestSuite) {
  for (const vmtest::Md5Vector& v : vmtest::kRfc1321) {
    SCOPED_TRACE(v.input);
    EXPECT_EQ(md5Hex(v.input), v.digest);
  }
}

// The explicit length keeps the NUL, which a plain literal would lose as its terminator.
TEST(Md5, EveryByteCountsANulTooAndTextGoesInAsUtf8) {
  struct {
    std::string input;
    const char* digest;
  } const cases[] = {
      {std::string(1, '\0'), "93b885adfe0da089cdf634904fd59f71"},
      {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(md5Hex(c.input), c.digest);
  }
}
