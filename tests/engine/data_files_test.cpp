// The data folder's files under faults: every failing system call of a save,
// links, pipes and folders under a file's name, stale temporaries, copies
// kept aside, and the folder's lock.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/aside_copies.h"
#include "engine/atomic_file.h"
#include "engine/data_lock.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/small_file.h"
#include "engine/sys_io.h"
#include "support/fresh_run.h"

namespace fs = std::filesystem;
using engine::sysio::Call;

namespace {

// Counts this process's open descriptors through Linux's /proc. Listing the folder opens a
// descriptor of its own, which is in every count and so drops out when two counts are compared.
int openDescriptors() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

class DataFiles : public FreshRun {
 protected:
  std::string file(const std::string& name) const { return (fs::path(dataDir) / name).string(); }
  static std::string text(const std::string& path) {
    std::string s;
    engine::readWholeFile(path, s);
    return s;
  }
  // Everything in the folder, names only.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dataDir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

// One step of the atomic write that is made to fail, and whether the file holds the new content
// afterwards. Only the folder's fsync fails too late to keep the old one: the call reports failure
// although the rename is done.
struct Fault {
  const char* what;
  Call call;
  bool newContentInPlace;  // the folder's fsync comes after the rename
};

TEST_F(DataFiles, AFailedCallOfAnAtomicWriteKeepsTheOldFileAndLeavesNothingBehind) {
  const std::string path = file("SavedGame.json");
  ASSERT_TRUE(engine::writeFileAtomically(path, "old"));
  const int descriptors = openDescriptors();
  for (const Fault& f :
       {Fault{"open", Call::Open, false}, Fault{"write", Call::Write, false}, Fault{"fsync", Call::Fsync, false},
        Fault{"rename", Call::Rename, false}, Fault{"folder fsync", Call::DirFsync, true}}) {
    for (const int error : {EIO, ENOSPC}) {
      SCOPED_TRACE(std::string(f.what) + " " + std::strerror(error));
      // Many times over: a failure must not cost a descriptor (64 of them are soon gone).
      for (int i = 0; i < 100; ++i) {
        // Makes the next call of this kind fail once with the given error; the write at the end of
        // the round succeeds without any clearing.
        engine::sysio::failNth(f.call, 1, error);
        std::string why;
        ASSERT_FALSE(engine::writeFileAtomically(path, "new content", &why));
        ASSERT_NE(why.find(std::strerror(error)), std::string::npos) << why;
        ASSERT_EQ(text(path), f.newContentInPlace ? "new content" : "old");
        ASSERT_TRUE(engine::writeFileAtomically(path, "old")) << "the fault is gone, so is the failure";
      }
      EXPECT_EQ(names(), std::vector<std::string>{"SavedGame.json"});
      EXPECT_EQ(openDescriptors(), descriptors);
    }
  }
  // 5 calls times 2 errors times 100 rounds is 1000 faults. The count shows that every planned
  // fault really fired, rather than waiting unused while the write failed for some other reason.
  EXPECT_EQ(engine::sysio::faultsFired(), 5 * 2 * 100);
}

TEST_F(DataFiles, ALinkedFileIsWrittenWhereItPointsAndStaysALink) {
  fs::create_directories(file("elsewhere"));
  const std::string target = file("elsewhere/real.json");
  fs::create_symlink("elsewhere/real.json", file("SavedGame.json"));  // dangling until the first write
  ASSERT_TRUE(engine::writeFileAtomically(file("SavedGame.json"), "one"));
  // The second write finds an existing target. A rename onto the link's own name would replace the
  // link with a plain file, so the write has to follow it first.
  ASSERT_TRUE(engine::writeFileAtomically(file("SavedGame.json"), "two"));
  EXPECT_TRUE(fs::is_symlink(file("SavedGame.json")));
  EXPECT_EQ(text(target), "two");
  EXPECT_EQ(engine::followLinks(file("SavedGame.json")), target);
}

TEST_F(DataFiles, OnlyTheTemporariesOfTheNamedFileAreRemoved) {
  // A temporary is a dot, the file's name, a dot and six characters. Each name here misses that:
  // the file itself, a suffix of four or seven characters, another file's name, or no leading dot.
  const std::vector<std::string> kept = {"SavedGame.json",     ".SavedGame.json.lock", ".SavedGame.json.1234567",
                                         ".prefs.json.Ab12Cd", ".config.backup",       "x.SavedGame.json.Ab12Cd"};
  for (const std::string& n : kept) std::ofstream(file(n)) << "x";
  std::ofstream(file(".SavedGame.json.Ab12Cd")) << "torn";
  std::ofstream(file(".SavedGame.json.XXXXXX")) << "";
  fs::create_directory(file(".SavedGame.json.folder"));  // not a file: left alone
  engine::removeStaleTemporaries(file("SavedGame.json"));
  std::vector<std::string> expected = kept;
  expected.push_back(".SavedGame.json.folder");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names(), expected);
}

TEST_F(DataFiles, WhatIsNotASmallPlainFileIsRefusedAtOnce) {
  const std::string path = file("SavedGame.json");
  std::string out, why;
  EXPECT_EQ(engine::readSmallFile(path, 100, out, why), engine::ReadResult::Missing);

  // Opening a pipe for reading normally waits until somebody opens it for writing, so a plain
  // blocking open would hang here.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);  // nobody will ever write to it
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(engine::readSmallFile(path, 100, out, why), engine::ReadResult::Refused);
  EXPECT_EQ(why, "it is not a plain file");
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  fs::remove(path);

  fs::create_directory(path);
  EXPECT_EQ(engine::readSmallFile(path, 100, out, why), engine::ReadResult::Refused);
  EXPECT_EQ(why, "it is a folder, not a file");
  fs::remove(path);

  // The limit itself is allowed: 101 bytes are refused, 100 are read. Each stream is a temporary
  // that closes at the end of its statement, so the bytes are in the file before it is read.
  std::ofstream(path) << std::string(101, 'x');
  EXPECT_EQ(engine::readSmallFile(path, 100, out, why), engine::ReadResult::Refused);
  EXPECT_EQ(why, "it is larger than 100 bytes");
  std::ofstream(path) << std::string(100, 'x');
  EXPECT_EQ(engine::readSmallFile(path, 100, out, why), engine::ReadResult::Read);
  EXPECT_EQ(out.size(), 100u);

  engine::sysio::failNth(Call::Open, 1, EIO);
  EXPECT_EQ(engine::readSmallFile(path, 100, out, why), engine::ReadResult::Unreadable);
  EXPECT_NE(why.find(std::strerror(EIO)), std::string::npos);
}

TEST_F(DataFiles, JsonTooLargeOrTooDeepIsRefusedBeforeItIsBuilt) {
  std::string why;
  // Object, array, object, array makes four levels and passes; the extra bracket on the next line
  // makes five.
  EXPECT_TRUE(engine::parseSmallJson(R"({"a": [1, {"b": [2]}]})", 100, 4, why).is_object());
  EXPECT_TRUE(engine::parseSmallJson(R"({"a": [1, {"b": [[2]]}]})", 100, 4, why).is_discarded());
  EXPECT_EQ(why, "it nests deeper than 4 levels");
  // The text is within the size limit and never closes its brackets, yet it is the depth that is
  // reported: nesting is judged before the syntax error at the end counts.
  EXPECT_TRUE(engine::parseSmallJson(std::string(50000, '['), 60000, 8, why).is_discarded());
  EXPECT_EQ(why, "it nests deeper than 8 levels");
  EXPECT_TRUE(engine::parseSmallJson(std::string(101, ' ') + "1", 100, 8, why).is_discarded());
  EXPECT_EQ(why, "it is larger than 100 bytes");
  EXPECT_TRUE(engine::parseSmallJson("1e400", 100, 8, why).is_discarded());
  EXPECT_EQ(why, "the file is not valid JSON");
}

TEST_F(DataFiles, CopiesKeptAsideAreNumberedAndOnlyTheNewestStay) {
  const std::string path = file("SavedGame.json");
  std::string why;
  for (int i = 1; i <= engine::kAsideCopiesKept + 3; ++i) {
    std::ofstream(path) << i;
    const std::string aside = engine::moveAside(path, why);
    EXPECT_EQ(aside, i == 1 ? path + ".bad" : path + ".bad." + std::to_string(i));
    EXPECT_FALSE(fs::exists(path));
  }
  const auto copies = engine::asideCopies(path);
  ASSERT_EQ(copies.size(), static_cast<std::size_t>(engine::kAsideCopiesKept));
  // Numbers are not reused: after the loop the first three copies are gone and the list, oldest
  // first, starts at 4.
  EXPECT_EQ(copies.front(), path + ".bad.4");
  EXPECT_EQ(text(copies.back()), std::to_string(engine::kAsideCopiesKept + 3));

  fs::create_directory(path);  // a folder goes aside as well
  // The literal 12 holds while kAsideCopiesKept is 8: the loop ends at 8 + 3 = 11 and the folder
  // takes the next number.
  EXPECT_EQ(engine::moveAside(path, why), path + ".bad.12");
  engine::sysio::failNth(Call::Rename, 1, EIO);
  std::ofstream(path) << "stays";
  EXPECT_EQ(engine::moveAside(path, why), "");
  EXPECT_EQ(why, std::strerror(EIO));
  EXPECT_EQ(text(path), "stays");
}

TEST_F(DataFiles, ASecondCopyOfTheGameMayNotWriteTheFolder) {
  // The other copy: its own open of the lock file, as another process has.
  const int other = ::open(file(engine::DataLock::fileName()).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  // A flock lock belongs to the open file and not to the process, so this descriptor shuts out the
  // game's own open as another process would.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(engine::DataLock::mayWrite());
  EXPECT_FALSE(engine::DataLock::held());
  EXPECT_TRUE(
      log.contains(engine::LogLevel::Warning, "Another copy of the game is using the data folder " + dataDir +
                                                  ": this one plays on without saving its progress or preferences"));
  ::close(other);  // the other copy has ended
  engine::DataLock::release();
  EXPECT_TRUE(engine::DataLock::held());
  EXPECT_TRUE(engine::DataLock::mayWrite());
  // Held now by this copy: another open of the lock cannot take it.
  const int later = ::open(file(engine::DataLock::fileName()).c_str(), O_RDWR | O_CLOEXEC);
  EXPECT_NE(::flock(later, LOCK_EX | LOCK_NB), 0);
  ::close(later);
}

TEST_F(DataFiles, DamagedPreferencesArePutAsideAndTheGameGoesOnWithoutThem) {
  const std::string path = file("prefs.json");
  // 30 MiB of open brackets, valid JSON nested 5000 deep, an array where an object is needed, and
  // an object cut off before its closing brace.
  for (const std::string& bad : {std::string(30 * 1024 * 1024, '['), std::string(5000, '[') + std::string(5000, ']'),
                                 std::string("[1, 2]"), std::string("{\"ConsentStatus\": 1")}) {
    SCOPED_TRACE(bad.substr(0, 20));
    std::ofstream(path, std::ios::binary) << bad;
    // Drops the values in memory; otherwise the 1 set in the round before would be returned
    // instead of the default 7.
    engine::Prefs::reload();
    log.clear();
    EXPECT_EQ(engine::Prefs::getInt("ConsentStatus", 7), 7);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text.rfind("Preferences file is damaged and was ignored: " + path + " (", 0), 0u);
    EXPECT_EQ(text(engine::asideCopies(path).back()), bad);
    EXPECT_FALSE(fs::exists(path));
    engine::Prefs::setInt("ConsentStatus", 1);
    engine::Prefs::reload();
    EXPECT_EQ(engine::Prefs::getInt("ConsentStatus"), 1);
  }
  std::map<std::string, int> values;
  std::string why;
  // Entries that are not whole numbers within the range of int are left out without failing the
  // rest. 4294967296 is 2 to the 32nd and would become 0 if it were cut to 32 bits.
  EXPECT_TRUE(engine::Prefs::parse(R"({"a": 1, "b": 4294967296, "c": -2147483648, "d": "x", "e": 1.5})", values, why));
  EXPECT_EQ(values, (std::map<std::string, int>{{"a", 1}, {"c", -2147483647 - 1}}));
}

TEST_F(DataFiles, PreferencesThatCannotBeSavedSayWhy) {
  // No folder can be made beneath a plain file, whatever rights the test runs with.
  std::ofstream(file("blocker")) << "x";
  engine::Paths::setDataDir(file("blocker/data"));
  engine::Prefs::setInt("ConsentStatus", 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Preferences could not be saved (cannot create the folder " +
                                                          file("blocker/data") + "); they last until the game closes"));
  EXPECT_EQ(engine::Prefs::getInt("ConsentStatus"), 1);

  engine::Paths::setDataDir(dataDir);
  engine::sysio::failNth(Call::Fsync, 1, ENOSPC);
  log.clear();
  // The value is 1 already, yet setting it again must still try to write the file, or the fault
  // would not be met and no warning would appear.
  engine::Prefs::setInt("ConsentStatus", 1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find(std::string("(cannot flush ")), std::string::npos) << log.lines()[0].text;
  EXPECT_NE(log.lines()[0].text.find(std::strerror(ENOSPC)), std::string::npos);
}

}  // namespace
