/*
 * Keeps one process-wide record of the lock on the data folder. Both questions go through
 * current(), which takes the lock when needed and otherwise answers from the record.
 */
#include "engine/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/static_state.h"

namespace engine {
namespace {
enum class State { Unknown, Held, Busy, NoLock };
struct LockState {
  std::string dir;
  State state = State::Unknown;
  int fd = -1;
};
LockState& st() {
  static LockState s;
  return s;
}
const StaticState::Reset kClassState([] { DataLock::release(); });

State take(LockState& s) {
  if (!Paths::ensureDataDir()) return State::NoLock;
  const int fd = ::open(Paths::dataFile(DataLock::fileName()).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return State::NoLock;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    s.fd = fd;
    return State::Held;
  }
  // Kept before close(), which may change errno.
  const int e = errno;
  ::close(fd);
  if (e == EWOULDBLOCK) {
    Log::warning("Another copy of the game is using the data folder " + s.dir +
                 ": this one plays on without saving its progress or preferences");
    return State::Busy;
  }
  return State::NoLock;  // a file system without locks: nobody to share with
}

LockState& current() {
  LockState& s = st();
  // A folder that could not be locked is tried again: it may have become writable.
  if (s.state == State::Unknown || s.state == State::NoLock || s.dir != Paths::dataDir()) {
    // Closes the old folder's descriptor and clears the record, so dir must be set after it and
    // before take(), which names it in the warning. Busy is not retried for the same folder, so
    // the warning is not repeated on each call.
    DataLock::release();
    s.dir = Paths::dataDir();
    s.state = take(s);
  }
  return s;
}
}  // namespace

bool DataLock::mayWrite() { return current().state != State::Busy; }

bool DataLock::held() { return current().state == State::Held; }

void DataLock::release() {
  LockState& s = st();
  // Closing the descriptor lets the flock go.
  if (s.fd >= 0) ::close(s.fd);
  s = LockState{};
}

}  // namespace engine
