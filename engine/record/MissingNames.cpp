/*
 * Appends a missed name unless a linear search already finds it.
 */
#include "engine/record/MissingNames.h"

#include <algorithm>

namespace vm {

void MissingNames::note(std::string_view name) {
  if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.emplace_back(name);
}

}  // namespace vm
