#pragma once
// SHA-256 of a byte string as 64 lowercase hex digits, the digest that guards
// the save file. The desktop takes it from the system's crypto library, the
// browser from a small JavaScript one; both must give the same digits for
// the same bytes, or a save would not load on the other. Empty (with an
// error in the log) when no digest can be made.
#include <string>

namespace persistence {

std::string sha256Hex(const std::string& bytes);

}  // namespace persistence
