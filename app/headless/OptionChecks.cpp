/*
 * Makes CLI11 validators, which return an empty string to accept a value and an error text to
 * refuse it.
 */
#include "app/headless/OptionChecks.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace app {

CLI::Validator finiteIn(double lo, double hi) {
  std::ostringstream range;
  range << lo << ".." << hi;
  return CLI::Validator(
      [lo, hi, r = range.str()](std::string& s) -> std::string {
        double v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars also reads "nan" and "inf", and NaN passes both range comparisons, hence the
        // isfinite test. Comparing `end` refuses trailing text such as "5x".
        if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v) || v < lo ||
            v > hi)
          return "'" + s + "' is not a number in " + r;
        return {};
      },
      "NUMBER in " + range.str());
}

CLI::Validator seedNumber() {
  return CLI::Validator(
      [](std::string& s) -> std::string {
        std::uint64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // An unsigned from_chars takes no minus sign and reports a number too large for 64 bits.
        if (s.empty() || ec != std::errc{} || end != s.data() + s.size())
          return "'" + s + "' is not a seed (a whole number 0..18446744073709551615)";
        return {};
      },
      "SEED");
}

CLI::Validator nonEmptyPath() {
  return CLI::Validator(
      [](std::string& s) -> std::string { return s.empty() ? "must not be empty" : ""; }, "PATH");
}

}  // namespace app
