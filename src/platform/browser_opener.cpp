#include "platform/browser_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

extern char** environ;

namespace platform {
namespace {
std::vector<pid_t>& running() {
  static std::vector<pid_t> r;
  return r;
}

#ifdef __APPLE__
constexpr const char* kOpener = "open";
#else
constexpr const char* kOpener = "xdg-open";
#endif

bool startsWithNoCase(const std::string& s, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool isWebAddress(const std::string& address) {
  const bool web = startsWithNoCase(address, "https://") || startsWithNoCase(address, "http://");
  if (!web) return false;
  const std::size_t hostStart = address.find("://") + 3;
  if (hostStart >= address.size()) return false;
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool openInBrowser(const std::string& address, std::string& why) {
  if (!isWebAddress(address)) {
    why = "only http and https addresses are opened";
    return false;
  }
  reapOpeners();
  std::string program = kOpener;
  std::string arg = address;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
  if (rc != 0) {
    why = std::string(kOpener) + " could not be started: " + std::strerror(rc);
    return false;
  }
  running().push_back(pid);
  return true;
}

void reapOpeners() {
  auto& r = running();
  r.erase(std::remove_if(r.begin(), r.end(),
                         [](pid_t pid) {
                           int status = 0;
                           const pid_t got = waitpid(pid, &status, WNOHANG);
                           return got == pid || got < 0;
                         }),
          r.end());
}

}  // namespace platform
