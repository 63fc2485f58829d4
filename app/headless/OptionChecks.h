#pragma once
// Checks shared by the command lines of `sim` and the window: every number given must be a
// finite value in its range, a seed a whole number the generator can take, a path not empty.
#include <CLI/CLI.hpp>

namespace app {

// A decimal number in [lo, hi]; NaN and infinities are refused.
CLI::Validator finiteIn(double lo, double hi);
// A whole number 0 .. 18446744073709551615, digits only.
CLI::Validator seedNumber();
// A path that is not the empty string.
CLI::Validator nonEmptyPath();

}  // namespace app
