// The settings reader on any bytes: it always ends with settings of the fixed form, the given
// ones or the built-in ones, and never throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Log.h"
#include "game/progress/DigestSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using game::DigestSettings;
  vm::Debug::setEcho(false);
  const DigestSettings s =
      DigestSettings::fromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  bool ok = DigestSettings::validPrivateKey(s.privateKey);
  for (const auto& k : s.keys) ok = ok && DigestSettings::validKey(k);
  if (!ok) std::abort();
  vm::Debug::clear();
  return 0;
}
