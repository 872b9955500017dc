#include "engine/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
std::string& dataOverride() {
  static std::string s;
  return s;
}
std::string& contentOverride() {
  static std::string s;
  return s;
}

// The folder as a full path from the working folder, without its "." steps
// or a trailing separator; ".." steps stay, since a link before them decides
// where they lead.
std::string wholeFolder(const std::string& dir) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(dir, ec);
  if (ec) return dir;
  std::filesystem::path out;
  for (const std::filesystem::path& part : full)
    if (!part.empty() && part != ".") out /= part;
  return out.string();
}
}  // namespace

// A relative XDG_DATA_HOME is no base at all: it is ignored.
std::string Paths::defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return wholeFolder((std::filesystem::path(xdg) / "slapduel").string());
  const char* home = std::getenv("HOME");
  return wholeFolder((std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "slapduel").string());
}

std::string Paths::dataDir() { return dataOverride().empty() ? defaultDataDir() : dataOverride(); }

void Paths::setDataDir(const std::string& dir) { dataOverride() = dir.empty() ? dir : wholeFolder(dir); }

bool Paths::ensureDataDir() {
  std::error_code ec;
  std::filesystem::create_directories(dataDir(), ec);
  // create_directories returns false for a directory that already exists, so the outcome is judged
  // by looking.
  return std::filesystem::is_directory(dataDir(), ec);
}

std::string Paths::dataFile(const std::string& name) { return (std::filesystem::path(dataDir()) / name).string(); }

std::string Paths::contentDir() {
  return contentOverride().empty() ? std::string(SLAPDUEL_CONTENT_DIR) : contentOverride();
}

void Paths::setContentDir(const std::string& dir) { contentOverride() = dir; }

std::string Paths::contentFile(const std::string& name) {
  return (std::filesystem::path(contentDir()) / name).string();
}

bool Paths::sameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // equivalent() needs existing files; when one is not there yet, the resolved paths are compared
  // instead.
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const auto ca = std::filesystem::weakly_canonical(a, ec);
  if (ec) return false;
  const auto cb = std::filesystem::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

}  // namespace engine
