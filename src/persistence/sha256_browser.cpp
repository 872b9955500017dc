// In the browser the digest comes from the page's js-sha256 library (loaded
// before the game), called synchronously: the browser's own crypto API only
// answers asynchronously, and a save must know its digest before it writes.
#include <emscripten.h>

#include <cstdlib>

#include "engine/log.h"
#include "persistence/sha256.h"

namespace {
// A fresh C string of the 64 hex digits (freed by the caller), or null when
// the library is missing.
// clang-format off
EM_JS(char*, slapduel_sha256_hex, (const unsigned char* bytes, int length), {
  if (typeof sha256 !== 'function') return 0;
  var hex = sha256(HEAPU8.subarray(bytes, bytes + length));
  var size = lengthBytesUTF8(hex) + 1;
  var out = _malloc(size);
  stringToUTF8(hex, out, size);
  return out;
});
// clang-format on
}  // namespace

namespace persistence {

std::string sha256Hex(const std::string& bytes) {
  char* hex = slapduel_sha256_hex(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  if (!hex) {
    engine::Log::error("SHA-256 is not available: the page did not load sha256.min.js");
    return {};
  }
  std::string out(hex);
  std::free(hex);
  return out;
}

}  // namespace persistence
