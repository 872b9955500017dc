/*
 * Checks that an address is http or https, then hands it to the system opener as a child process
 * or, on a web page, to a new tab. The pid of each started child goes on one shared list, which is
 * swept for finished children before every start and whenever reapOpeners is called. Nothing waits
 * for the opener, so success means that it started, not that a page appeared.
 */
#include "platform/browser_opener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace platform {
namespace {
#ifdef __EMSCRIPTEN__
// On a web page the address opens in a new tab that cannot reach back into
// the game's page.
// clang-format off
EM_JS(void, slapduel_open_tab, (const char* address), {
  window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
});
// clang-format on
#else
std::vector<pid_t>& running() {
  static std::vector<pid_t> r;
  return r;
}

#ifdef __APPLE__
constexpr const char* kOpener = "open";
#else
constexpr const char* kOpener = "xdg-open";
#endif
#endif

// Only s is lowered, so the prefix must be given in lower case.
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
    // Unsigned, so that bytes from 0x80 up do not turn negative where char is signed and get
    // refused as control characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool openInBrowser(const std::string& address, std::string& why) {
  if (!isWebAddress(address)) {
    why = "only http and https addresses are opened";
    return false;
  }
#ifdef __EMSCRIPTEN__
  // window.open answers null for a noopener tab even when it opened, so
  // there is nothing to check.
  slapduel_open_tab(address.c_str());
  return true;
#else
  reapOpeners();
  std::string program = kOpener;
  std::string arg = address;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
  const int rc = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
  if (rc != 0) {
    why = std::string(kOpener) + " could not be started: " + std::strerror(rc);
    return false;
  }
  running().push_back(pid);
  return true;
#endif
}

void reapOpeners() {
#ifndef __EMSCRIPTEN__
  auto& r = running();
  r.erase(std::remove_if(r.begin(), r.end(),
                         [](pid_t pid) {
                           int status = 0;
                           const pid_t got = waitpid(pid, &status, WNOHANG);
                           // waitpid answers 0 while the child still runs, which keeps it listed;
                           // on an error the pid is dropped too, as waiting again would not help.
                           return got == pid || got < 0;
                         }),
          r.end());
#endif
}

}  // namespace platform
