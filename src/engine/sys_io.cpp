/*
 * Passes file calls through to the system, except where a planned fault makes one fail. Wrappers
 * count the call and look it up in the plan before touching the system; the counts, the plan and
 * the error left by a torn write share one state, which each new run resets.
 */
#include "engine/sys_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/static_state.h"

namespace engine::sysio {
namespace {
struct Planned {
  Call call;
  int n;
  int error;
};
struct Seam {
  std::array<int, 5> counts{};
  std::vector<Planned> plan;
  int fired = 0;
  int writeErrorPending = 0;  // a torn write's error, for the write after it
};
Seam& seam() {
  static Seam s;
  return s;
}
const StaticState::Reset kClassState([] { clearFaults(); });

// Counts the call; the errno it must fail with, or 0.
int planned(Call call) {
  Seam& s = seam();
  const int count = ++s.counts[static_cast<std::size_t>(call)];
  // Entries stay in the plan after firing, but a count passes each number once, so none fires
  // twice until the counts restart.
  for (const Planned& p : s.plan)
    if (p.call == call && p.n == count) {
      ++s.fired;
      return p.error;
    }
  return 0;
}
int failWith(int error) {
  errno = error;
  return -1;
}
}  // namespace

void failNth(Call call, int n, int error) {
  // Stored as an absolute count: after 3 writes, n = 1 plans write number 4.
  seam().plan.push_back({call, seam().counts[static_cast<std::size_t>(call)] + n, error});
}

void clearFaults() { seam() = Seam{}; }

int calls(Call call) { return seam().counts[static_cast<std::size_t>(call)]; }

int faultsFired() { return seam().fired; }

int open(const char* path, int flags, mode_t mode) {
  if (const int e = planned(Call::Open)) return failWith(e);
  return ::open(path, flags | O_CLOEXEC, mode);
}

int makeTemp(std::string& pathTemplate) {
  if (const int e = planned(Call::Open)) return failWith(e);
  // The system call writes the chosen name into the string itself.
  return ::mkostemp(pathTemplate.data(), O_CLOEXEC);
}

ssize_t write(int fd, const void* data, size_t size) {
  Seam& s = seam();
  // Comes before the plan, so this call is counted here by hand.
  if (const int e = s.writeErrorPending) {
    s.writeErrorPending = 0;
    ++s.counts[static_cast<std::size_t>(Call::Write)];
    return failWith(e);
  }
  if (const int e = planned(Call::Write)) {
    // One byte has no half to write, so it fails outright; with 10 bytes, 5 are written and
    // returned as a short write, and the caller's next write gets the error.
    if (size < 2) return failWith(e);
    s.writeErrorPending = e;
    return ::write(fd, data, size / 2);
  }
  return ::write(fd, data, size);
}

int fsync(int fd) {
  if (const int e = planned(Call::Fsync)) return failWith(e);
  return ::fsync(fd);
}

int fsyncDir(int dirFd) {
  if (const int e = planned(Call::DirFsync)) return failWith(e);
  return ::fsync(dirFd);
}

int rename(const char* from, const char* to) {
  if (const int e = planned(Call::Rename)) return failWith(e);
  return std::rename(from, to);
}

}  // namespace engine::sysio
