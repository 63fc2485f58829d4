#pragma once
// `veldmark check-lines [FILE...]`: the line files' checks from the command line.
#include <ostream>
#include <string>
#include <vector>

namespace app {

// Checks each file (none: the four built-in lines), prints one line per problem to `err` and
// returns 2 if there was any, 0 otherwise.
int checkLines(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

}  // namespace app
