#include "engine/aside_copies.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/sys_io.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
// The number of a copy's name (NAME.bad is 1), or 0 when the name is not a copy of `base`.
long copyNumber(const std::string& name, const std::string& base) {
  const std::string bad = base + ".bad";
  if (name == bad) return 1;
  if (name.size() <= bad.size() + 1 || name.compare(0, bad.size() + 1, bad + ".") != 0) return 0;
  const std::string digits = name.substr(bad.size() + 1);
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') return 0;
  return std::stol(digits);
}

std::vector<std::pair<long, fs::path>> numberedCopies(const fs::path& target) {
  std::vector<std::pair<long, fs::path>> found;
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string base = target.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (const long n = copyNumber(it->path().filename().string(), base)) found.emplace_back(n, it->path());
  std::sort(found.begin(), found.end());
  return found;
}
}  // namespace

std::vector<std::string> asideCopies(const std::string& path) {
  std::vector<std::string> out;
  for (auto& [n, p] : numberedCopies(path)) out.push_back(p.string());
  return out;
}

std::string moveAside(const std::string& path, std::string& why) {
  auto copies = numberedCopies(path);
  const long next = copies.empty() ? 1 : copies.back().first + 1;
  const std::string aside = next == 1 ? path + ".bad" : path + ".bad." + std::to_string(next);
  if (sysio::rename(path.c_str(), aside.c_str()) != 0) {
    why = std::error_code(errno, std::generic_category()).message();
    return {};
  }
  // The oldest go first; a copy that cannot be removed is simply left, and a
  // folder is never emptied: what it holds was never the game's.
  copies.emplace_back(next, aside);
  for (std::size_t i = 0; i + kAsideCopiesKept < copies.size(); ++i) {
    std::error_code ignored;
    if (!fs::is_directory(fs::symlink_status(copies[i].second, ignored))) fs::remove(copies[i].second, ignored);
  }
  return aside;
}

}  // namespace engine
