/*
 * Hashes a byte string through OpenSSL's EVP interface and spells the digest as hex text, throwing
 * if a step fails.
 */
#include "engine/services/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace vm {

std::string md5Hex(std::string_view bytes) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // A null context ends the chain first, and requiring 16 bytes keeps the loop below within
  // written digest bytes.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &len) != 1 || len != 16)
    throw std::runtime_error("MD5 is not available from the crypto library");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(32, '0');
  for (unsigned i = 0; i < 16; ++i) {
    // High nibble first: 0x3f becomes "3f".
    out[2 * i] = kHex[digest[i] >> 4];
    out[2 * i + 1] = kHex[digest[i] & 0xf];
  }
  return out;
}

}  // namespace vm
