/*
 * Makes the hex digest with OpenSSL's one-shot EVP call; a failure is logged and gives an empty
 * string.
 */
#include <openssl/evp.h>

#include "engine/log.h"
#include "persistence/sha256.h"

namespace persistence {

std::string sha256Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    engine::Log::error("SHA-256 is not available from the crypto library");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, so two digits per byte: 0x0f gives 0 then 15, written "0f".
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0x0f]);
  }
  return out;
}

}  // namespace persistence
