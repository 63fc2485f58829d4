#pragma once
#include <string>
#include <string_view>

namespace vm {

// The MD5 digest (RFC 1321) of `bytes` as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

}  // namespace vm
