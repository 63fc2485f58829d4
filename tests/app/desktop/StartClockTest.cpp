#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/desktop/StartClock.h"

namespace {

// Fields 3 to 21 of a stat line, then the start time (22) and what follows it.
std::string statLine(const std::string& name, const std::string& start) {
  return "4242 (" + name + ") S 1 4242 4242 0 -1 4194560 112 0 0 0 3 1 0 0 20 0 1 0 " + start +
         " 9211904 899 18446744073709551615\n";
}

}  // namespace

TEST(StartClock, ReadsTheStartTicksAfterTheCommandName) {
  EXPECT_EQ(app::startTicksOf(statLine("veldmark", "1234567")), 1234567u);
  // A command name may hold spaces and parentheses: the fields count from the last ')'.
  EXPECT_EQ(app::startTicksOf(statLine("a) S 1 2 (b", "88")), 88u);
  for (const std::string& bad :
       {std::string(), std::string("4242 (veldmark) S 1 2 3"), statLine("veldmark", "12x4"),
        statLine("veldmark", "-5"), std::string("no parenthesis at all")})
    EXPECT_EQ(app::startTicksOf(bad), std::nullopt) << bad;
}

TEST(StartClock, CountsFromThisProcessStart) {
  const std::optional<double> s = app::secondsSinceProcessStart();
  ASSERT_TRUE(s.has_value());
  // Not the time since boot: a test program has run for seconds or minutes, not hours.
  EXPECT_GE(*s, 0.0);
  EXPECT_LT(*s, 3600.0);
}
