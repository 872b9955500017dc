#pragma once
// A data file that the game cannot use is never deleted: it is moved aside
// beside itself as NAME.bad, then NAME.bad.2, NAME.bad.3, ... (the highest
// number is the newest), so that a player or a support person can still get
// the bytes back. Only the newest few copies are kept.
#include <string>
#include <vector>

namespace engine {

constexpr int kAsideCopiesKept = 8;

// Moves what is at `path` (a file, a link, a folder, a pipe) to the next free
// copy name and removes the oldest copies beyond kAsideCopiesKept. The copy's
// path, or an empty text with the reason in `why`. Folders among the old copies are left.
std::string moveAside(const std::string& path, std::string& why);

// The copies of `path` that exist, oldest first.
std::vector<std::string> asideCopies(const std::string& path);

}  // namespace engine
