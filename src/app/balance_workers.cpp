/*
 * Forks worker processes, hands job indexes out through one shared pipe and takes fixed-size duel
 * records back through a pipe per worker. A single poll loop in the parent serves both directions,
 * so a full pipe on one side does not hold up the other. Closing the write end of the job pipe is
 * the signal to finish: workers read end of file and exit, which ends their result pipes and so
 * the loop. Exit statuses are collected last and decide the answer.
 */
#include "app/balance_workers.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "app/replay_setup.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace app {
namespace {

// A pipe may accept only part of the data, so each pass goes on from the first unsent byte; an
// interrupted call is simply repeated.
bool writeAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A worker: plays jobs until the job pipe runs dry, then leaves.
[[noreturn]] void work(const BalancePlan& plan, const std::vector<BalanceJob>& jobs, int jobFd, int resultFd) {
  // The inner block closes before _exit, which runs no destructors, so the folder object is
  // destroyed first.
  int status = 0;
  {
    // Saves go to a folder of the worker's own, in memory where there is one.
    TempFolder folder;
    if (!folder.createInMemory("slapduel-balance")) ::_exit(4);
    engine::Paths::setDataDir(folder.path());
    engine::Log::setConsole(false);
    std::int32_t index = 0;
    for (;;) {
      const ssize_t n = ::read(jobFd, &index, sizeof index);
      if (n < 0 && errno == EINTR) continue;
      // End of file reads as 0 bytes and leaves the loop with status 0, the normal way out.
      if (n != static_cast<ssize_t>(sizeof index)) break;
      if (index < 0 || static_cast<std::size_t>(index) >= jobs.size()) continue;
      bool sent = true;
      playBalanceJob(plan, jobs[static_cast<std::size_t>(index)],
                     [&](const DuelRecord& r) { sent = sent && writeAll(resultFd, &r, sizeof r); });
      if (!sent) {
        status = 5;
        break;
      }
    }
  }
  ::_exit(status);
}

}  // namespace

bool runBalanceWorkers(const BalancePlan& plan, const std::vector<BalanceJob>& jobs, int workers,
                       const std::function<void(const DuelRecord&)>& sink, std::string& error) {
  int jobPipe[2];
  if (::pipe(jobPipe) != 0) {
    error = "cannot make a pipe for the workers";
    return false;
  }
  // A worker that dies must not take this process with it through a broken pipe.
  struct IgnorePipe {
    void (*old)(int) = std::signal(SIGPIPE, SIG_IGN);
    ~IgnorePipe() { std::signal(SIGPIPE, old); }
  } ignorePipe;
  // Text still buffered at the fork would be copied into every child and could come out more than
  // once.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::vector<pid_t> pids;
  std::vector<int> results;
  for (int w = 0; w < workers; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) break;
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      break;
    }
    // The child drops its copy of the job pipe's write end: while any process holds one, read
    // reports no end of file and the workers would wait forever.
    if (pid == 0) {
      ::close(jobPipe[1]);
      ::close(fds[0]);
      for (int fd : results) ::close(fd);
      work(plan, jobs, jobPipe[0], fds[1]);
    }
    ::close(fds[1]);
    pids.push_back(pid);
    results.push_back(fds[0]);
  }
  ::close(jobPipe[0]);
  bool ok = !pids.empty();
  if (!ok) error = "cannot start a worker process";

  // Hands out the jobs as the pipe takes them while taking the duels back.
  ::fcntl(jobPipe[1], F_SETFL, ::fcntl(jobPipe[1], F_GETFL) | O_NONBLOCK);
  std::size_t nextJob = 0;
  int jobFd = ok ? jobPipe[1] : -1;
  if (!ok) ::close(jobPipe[1]);
  std::vector<std::string> pending(results.size());
  std::size_t open = results.size();
  while (open > 0) {
    std::vector<pollfd> fds;
    // Finished workers stay in the list as -1, which poll ignores, so fds[i] keeps matching
    // results[i] and the job pipe is always last.
    for (int fd : results) fds.push_back({fd, POLLIN, 0});
    if (jobFd >= 0) fds.push_back({jobFd, POLLOUT, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      error = "waiting for the workers failed";
      ok = false;
      break;
    }
    if (jobFd >= 0 && fds.back().revents) {
      // The pipe does not block: once it is full the write fails, nextJob stays put, and the same
      // index is tried after the next poll.
      while (nextJob < jobs.size()) {
        const std::int32_t index = static_cast<std::int32_t>(nextJob);
        if (::write(jobFd, &index, sizeof index) != static_cast<ssize_t>(sizeof index)) break;
        ++nextJob;
      }
      if (nextJob == jobs.size() || (fds.back().revents & (POLLERR | POLLHUP))) {
        ::close(jobFd);  // the workers leave once it runs dry
        jobFd = -1;
      }
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
      if (results[i] < 0 || !fds[i].revents) continue;
      char buf[4096];
      const ssize_t n = ::read(results[i], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ::close(results[i]);
        results[i] = -1;
        --open;
        continue;
      }
      pending[i].append(buf, static_cast<std::size_t>(n));
      std::size_t used = 0;
      // A read can end in the middle of a record. Were a record 40 bytes, 100 pending bytes would
      // give two records and keep 20 for the next read.
      for (; pending[i].size() - used >= sizeof(DuelRecord); used += sizeof(DuelRecord)) {
        DuelRecord r;
        std::memcpy(&r, pending[i].data() + used, sizeof r);
        sink(r);
      }
      pending[i].erase(0, used);
    }
  }
  if (jobFd >= 0) ::close(jobFd);
  // After a failed poll some are still open; closing them makes a worker's next write fail, so it
  // exits and the wait below can end.
  for (int fd : results)
    if (fd >= 0) ::close(fd);
  for (pid_t pid : pids) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      if (ok) error = "a worker process stopped before finishing its duels";
      ok = false;
    }
  }
  if (ok && nextJob < jobs.size()) {
    error = "the workers stopped before every duel was handed out";
    ok = false;
  }
  return ok;
}

}  // namespace app
