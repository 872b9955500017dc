#include "platform/analytics_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/recent_records.h"
#include "engine/sys_io.h"

namespace platform {
namespace {
std::string utcNow() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

// Appends the line whole or not at all: a write cut short (a full disk) is
// cut back off, and a line that an earlier run left unfinished is ended first,
// so every event stays on a line of its own.
bool appendLine(const std::string& path, std::string line) {
  // Non-blocking and plain files only: a pipe under the name would hold the game once it filled.
  const int fd = engine::sysio::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK, 0644);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  char last = '\n';
  if (ok && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1) last = '\n';
  if (last != '\n') line.insert(line.begin(), '\n');
  for (std::size_t done = 0; ok && done < line.size();) {
    const ssize_t n = engine::sysio::write(fd, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Should even the cut fail, the next event still starts a line of its own.
      if (::ftruncate(fd, st.st_size) != 0) errno = 0;
      ok = false;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  return ::close(fd) == 0 && ok;
}
}  // namespace

void FileAnalytics::logEvent(const std::string& name) {
  engine::appendRecord(events_, name);
  nlohmann::ordered_json line;
  line["name"] = name;
  line["time"] = utcNow();
  const std::string path = engine::Paths::dataFile(fileName());
  bool ok = engine::Paths::ensureDataDir();
  if (ok) ok = appendLine(path, line.dump() + "\n");
  if (!ok && !warned_) {
    warned_ = true;
    engine::Log::warning("Analytics events could not be written to " + path + "; they are not kept");
  }
}

}  // namespace platform
