#include <gtest/gtest.h>

#include "engine/services/Md5.h"

using vm::md5Hex;

TEST(Md5, Rfc1321TestSuite) {
  struct {
    std::string input;
    const char* digest;
  } const cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},  // leading zero digit kept
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
       "0",
       "57edf4a22be3c955ac49da2e2107b67a"},
      // Every byte counts, a NUL too, and text goes in as its UTF-8 bytes.
      {std::string(1, '\0'), "93b885adfe0da089cdf634904fd59f71"},
      {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(md5Hex(c.input), c.digest);
  }
}
