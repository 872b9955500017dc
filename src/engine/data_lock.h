#pragma once
// One copy of the game at a time writes a data folder: the first to start
// holds a lock on "slapduel.lock" in it for as long as it runs. A second copy
// on the same folder says so once in its log and plays on without writing
// the progress or the preferences, so the first one's progress is never lost
// to the last writer. The lock goes with the process, also when it is killed.
#include <string>

namespace engine {

class DataLock {
 public:
  // Whether this copy of the game may write the data folder (Paths::dataDir()):
  // true when it holds the lock, or when none can be taken there (a folder
  // that cannot be written, a file system without locks). Takes the lock on
  // the first call for a folder.
  static bool mayWrite();
  // Whether this copy holds the lock of the data folder itself (so that
  // nobody else can be in the middle of writing there).
  static bool held();
  // Lets the lock go (tests, a harness that hands the folder to another process).
  static void release();
  static std::string fileName() { return "slapduel.lock"; }
};

}  // namespace engine
