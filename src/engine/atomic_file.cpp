#include "engine/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/sys_io.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
bool fail(std::string* why, const std::string& what, int error) {
  if (why) *why = what + ": " + std::strerror(error);
  return false;
}

DurableWriteHook& durableWriteHook() {
  static DurableWriteHook hook = nullptr;
  return hook;
}

// The temporaries of a file: ".NAME." followed by six characters of mkstemp.
std::string temporaryPrefix(const fs::path& target) {
  // Built with appends: GCC 12 at -O2 flags `"." + string` with a false -Wrestrict.
  std::string leaf(1, '.');
  leaf.append(target.filename().string()).append(".");
  return leaf;
}

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// Writes all of content; the errno of the failure, or 0.
int writeAll(int fd, const std::string& content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = sysio::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}
}  // namespace

std::string followLinks(const std::string& path) {
  fs::path p(path);
  std::error_code ec;
  // A loop of links ends after a bounded number of hops, as the system's own look-up does.
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : folderOf(p) / to;
  }
  return p.string();
}

bool writeFileAtomically(const std::string& path, const std::string& content, std::string* why) {
  const fs::path target(followLinks(path));
  const fs::path dir = folderOf(target);
  std::string tmp = (dir / (temporaryPrefix(target) + "XXXXXX")).string();
  const int fd = sysio::makeTemp(tmp);
  if (fd < 0) return fail(why, "cannot create a temporary file in " + dir.string(), errno);
  int error = writeAll(fd, content);
  std::string failed = "cannot write " + tmp;
  if (!error && sysio::fsync(fd) != 0) {
    error = errno;
    failed = "cannot flush " + tmp;
  }
  // Closed whatever happened before, so that failed saves never use up the descriptors.
  if (::close(fd) != 0 && !error) {
    error = errno;
    failed = "cannot close " + tmp;
  }
  if (!error) {
    ::chmod(tmp.c_str(), 0644);
    if (sysio::rename(tmp.c_str(), target.c_str()) != 0) {
      error = errno;
      failed = "cannot replace " + target.string();
    }
  }
  if (error) {
    ::unlink(tmp.c_str());
    return fail(why, failed, error);
  }
  // The rename reaches the disk only with the folder's own entry. Some file
  // systems (and the browser's) cannot open or flush a folder: nothing is at risk there.
  const auto unsupported = [](int e) {
    return e == EINVAL || e == ENOTSUP || e == ENOSYS || e == EISDIR || e == EACCES;
  };
  const int dfd = sysio::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  bool ok = true;
  if (dfd < 0) {
    ok = unsupported(errno) || fail(why, "cannot open the folder " + dir.string() + " to flush it", errno);
  } else {
    const bool synced = sysio::fsyncDir(dfd) == 0;
    const int syncError = errno;
    ::close(dfd);
    ok = synced || unsupported(syncError) || fail(why, "cannot flush the folder " + dir.string(), syncError);
  }
  if (ok && durableWriteHook()) durableWriteHook()(path);
  return ok;
}

void setDurableWriteHook(DurableWriteHook hook) { durableWriteHook() = hook; }

void removeStaleTemporaries(const std::string& path) {
  const fs::path target(followLinks(path));
  const std::string prefix = temporaryPrefix(target);
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Exactly the prefix and mkstemp's six characters: nothing else of the folder is touched.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
      std::error_code ignored;
      if (it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
    }
  }
}

bool readWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  return true;
}

}  // namespace engine
