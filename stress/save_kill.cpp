// Hard tests of the save path that need more than one process or many
// thousand rounds; the short forms run in the test suite, the long ones by
// scripts/save_stress.sh.
//
//   slapduel_save_kill --dir DIR --kills N   a child saves in a loop and is
//       killed at random moments; after each kill the next start must load
//       the last or the one-before-last save, with a valid digest, and leave
//       no temporary file behind.
//   slapduel_save_kill --dir DIR --faults N  saves with a random failing
//       system call each (EIO or ENOSPC); the file must always load the last
//       save that succeeded, and no descriptor or temporary may be left.
//
// Prints one line of figures; exits 0 when no save was lost, 1 when one was,
// 2 for a usage error.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/data_lock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/sys_io.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"

namespace fs = std::filesystem;

namespace {

// The child: loads, then saves ever larger coin counts, reporting each one
// that SaveProgress has finished (the load's count first) on fd 1.
int child(const std::string& dir) {
  engine::Paths::setDataDir(dir);
  engine::Engine run;
  SaveData::Instance = std::make_unique<SaveData>();
  Velk_SaveLoad::LoadProgress(run);
  std::int32_t coins = SaveData::Instance->Coins;
  for (;;) {
    if (::write(1, &coins, sizeof coins) != sizeof coins) return 1;
    SaveData::Instance->Coins = ++coins;
    Velk_SaveLoad::SaveProgress(run);
  }
}

int temporariesIn(const std::string& dir) {
  int n = 0;
  for (auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().rfind(".SavedGame.json.", 0) == 0;
  return n;
}

// The next start, as the game makes it: the coins it loads, or -1 when the
// load reset the progress or warned about anything.
std::int64_t nextStart(const std::string& dir) {
  engine::Paths::setDataDir(dir);
  engine::LogCapture log;
  engine::Engine run;
  SaveData::Instance = std::make_unique<SaveData>();
  Velk_SaveLoad::LoadProgress(run);
  engine::DataLock::release();  // the folder goes to the next child
  for (const auto& l : log.lines())
    if (l.level != engine::LogLevel::Info) {
      std::fprintf(stderr, "next start: %s\n", l.text.c_str());
      return -1;
    }
  return SaveData::Instance->Coins;
}

int killRun(const std::string& dir, long kills, std::mt19937_64& rng) {
  long saves = 0, lost = 0, tornLeft = 0, leftAfterStart = 0;
  std::int64_t expected = nextStart(dir);
  for (long k = 0; k < kills; ++k) {
    int fds[2];
    if (::pipe(fds) != 0) return 2;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(fds[1], 1);
      ::close(fds[0]);
      ::close(fds[1]);
      ::execl("/proc/self/exe", "slapduel_save_kill", "--child", dir.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // Most kills land in the saving loop, some anywhere from the start on.
    const bool whileStarting = rng() % 10 == 0;
    std::int32_t first = 0;
    if (!whileStarting && ::read(fds[0], &first, sizeof first) != sizeof first) {
      std::fprintf(stderr, "the child ended before its first save\n");
      return 2;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % (whileStarting ? 20000 : 30000)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The last report is the last finished save; the one after it may have landed too.
    std::int64_t last = whileStarting ? -1 : first;
    long reports = whileStarting ? 0 : 1;
    for (std::int32_t v; ::read(fds[0], &v, sizeof v) == sizeof v; ++reports) last = v;
    ::close(fds[0]);
    saves += reports > 0 ? reports - 1 : 0;
    if (last < 0) last = expected;  // killed before it loaded: the file is as it was
    tornLeft += temporariesIn(dir) > 0;
    const std::int64_t loaded = nextStart(dir);
    if (loaded != last && loaded != last + 1) {
      ++lost;
      std::fprintf(stderr, "kill %ld: the last finished save was %lld, the next start loaded %lld\n", k,
                   static_cast<long long>(last), static_cast<long long>(loaded));
    }
    leftAfterStart += temporariesIn(dir);
    expected = loaded < 0 ? 0 : loaded;
  }
  std::printf(
      "kills %ld, saves %ld, saves lost %ld, kills that left a temporary %ld, temporaries after the next "
      "start %ld\n",
      kills, saves, lost, tornLeft, leftAfterStart);
  return lost == 0 && leftAfterStart == 0 ? 0 : 1;
}

int descriptors() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

int faultRun(const std::string& dir, long rounds, std::mt19937_64& rng) {
  using engine::sysio::Call;
  const Call calls[] = {Call::Open, Call::Write, Call::Fsync, Call::Rename, Call::DirFsync};
  const int errors[] = {EIO, ENOSPC};
  engine::Paths::setDataDir(dir);
  engine::Engine run;
  SaveData::Instance = std::make_unique<SaveData>();
  Velk_SaveLoad::LoadProgress(run);
  const int fdsAtStart = descriptors();
  long injected = 0, failed = 0, lost = 0, temporaries = 0;
  std::int64_t lastGood = SaveData::Instance->Coins;
  for (long r = 0; r < rounds; ++r) {
    // A save opens twice (its temporary, then the folder to flush it); every other call is made once.
    const Call call = calls[rng() % 5];
    engine::sysio::clearFaults();
    engine::sysio::failNth(call, call == Call::Open ? 1 + static_cast<int>(rng() % 2) : 1, errors[rng() % 2]);
    SaveData& playing = *SaveData::Instance;
    playing.Coins += 1;
    engine::LogCapture saveLog;
    Velk_SaveLoad::SaveProgress(run);
    const bool saved = saveLog.lines().empty();
    const bool fired = engine::sysio::faultsFired() > 0;
    const bool renamed = engine::sysio::calls(Call::Rename) == 1 && !(call == Call::Rename && fired);
    engine::sysio::clearFaults();
    injected += fired;
    failed += !saved;
    temporaries += temporariesIn(dir);
    // Past the rename the new save is in place, even when the folder could not be flushed.
    const std::int64_t expected = saved || renamed ? playing.Coins : lastGood;

    const SaveData kept = playing;
    engine::LogCapture loadLog;
    SaveData::Instance = std::make_unique<SaveData>();
    Velk_SaveLoad::LoadProgress(run);
    const bool clean = loadLog.lines().size() == 1 && loadLog.lines()[0].level == engine::LogLevel::Info;
    const std::int64_t loaded = clean ? SaveData::Instance->Coins : -1;
    if (loaded != expected) {
      ++lost;
      std::fprintf(stderr, "round %ld: the file should load %lld, it loads %lld\n", r, static_cast<long long>(expected),
                   static_cast<long long>(loaded));
    }
    lastGood = loaded;
    *SaveData::Instance = kept;  // play goes on with the coins in memory
  }
  const int leaked = descriptors() - fdsAtStart;
  std::printf(
      "rounds %ld, injected faults %ld, failed saves %ld, saves lost %ld, descriptors leaked %d, "
      "temporaries left %ld\n",
      rounds, injected, failed, lost, leaked, temporaries);
  return lost == 0 && leaked == 0 && temporaries == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::setConsole(false);
  std::string dir;
  long kills = 0, faults = 0;
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i], value = argv[i + 1];
    if (opt == "--child") return child(value);
    if (opt == "--dir")
      dir = value;
    else if (opt == "--kills")
      kills = std::atol(value.c_str());
    else if (opt == "--faults")
      faults = std::atol(value.c_str());
    else if (opt == "--seed")
      seed = std::strtoull(value.c_str(), nullptr, 10);
    else
      dir.clear(), kills = faults = 0, i = argc;
  }
  if (dir.empty() || (kills <= 0 && faults <= 0)) {
    std::fprintf(stderr, "usage: slapduel_save_kill --dir DIR [--kills N] [--faults N] [--seed S]\n");
    return 2;
  }
  fs::create_directories(dir);
  std::mt19937_64 rng(seed);
  std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
  int status = 0;
  if (kills > 0) status = std::max(status, killRun(dir, kills, rng));
  if (faults > 0) status = std::max(status, faultRun(dir, faults, rng));
  return status;
}
