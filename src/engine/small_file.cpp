#include "engine/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/sys_io.h"

namespace engine {

ReadResult readSmallFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& why) {
  // Non-blocking, so that a pipe under the name cannot hold the start until someone writes to it.
  const int fd = sysio::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    const int e = errno;
    // A data folder that is not there (or is a file) holds no file either.
    if (e == ENOENT || e == ENOTDIR) return ReadResult::Missing;
    why = std::string("it cannot be opened: ") + std::strerror(e);
    return e == ELOOP || e == ENXIO ? ReadResult::Refused : ReadResult::Unreadable;
  }
  struct stat st {};
  ReadResult result = ReadResult::Read;
  if (::fstat(fd, &st) != 0) {
    why = std::string("it cannot be examined: ") + std::strerror(errno);
    result = ReadResult::Unreadable;
  } else if (S_ISDIR(st.st_mode)) {
    why = "it is a folder, not a file";
    result = ReadResult::Refused;
  } else if (!S_ISREG(st.st_mode)) {
    why = "it is not a plain file";
    result = ReadResult::Refused;
  } else if (static_cast<std::size_t>(st.st_size) > maxBytes) {
    why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    result = ReadResult::Refused;
  }
  std::string text;
  // Read to one byte past the limit: a file that grows while it is read is caught too.
  char buf[4096];
  while (result == ReadResult::Read) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::string("it cannot be read: ") + std::strerror(errno);
      result = ReadResult::Unreadable;
    } else if (n == 0) {
      break;
    } else if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
      why = "it is larger than " + std::to_string(maxBytes) + " bytes";
      result = ReadResult::Refused;
    } else {
      text.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (result == ReadResult::Read) out = std::move(text);
  return result;
}

nlohmann::json parseSmallJson(const std::string& text, std::size_t maxBytes, int maxDepth, std::string& why) {
  if (text.size() > maxBytes) {
    why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  bool tooDeep = false;
  // The parser tells the depth of each value; values nested too deep are dropped as they come.
  const auto keep = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    using E = nlohmann::json::parse_event_t;
    if ((event == E::object_start || event == E::array_start) && depth >= maxDepth) tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json j = nlohmann::json::parse(text, keep, /*allow_exceptions=*/false);
  if (tooDeep) {
    why = "it nests deeper than " + std::to_string(maxDepth) + " levels";
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  if (j.is_discarded()) why = text.empty() ? "the file is empty" : "the file is not valid JSON";
  return j;
}

}  // namespace engine
