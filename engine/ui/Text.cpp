/*
 * Compares before assigning, so setting the same string again leaves changeCount alone.
 */
#include "engine/ui/Text.h"

namespace vm {

void Text::setText(std::string_view s) {
  if (text == s) return;
  text.assign(s);
  ++changes_;
}

}  // namespace vm
