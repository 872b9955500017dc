#pragma once
// Between the command line and a recording: what --record writes at the
// start of a run, and the options and data folder --replay starts from.
#include <string>

#include "app/options.h"
#include "app/replay_file.h"

namespace app {

// A folder of its own in the temporary folder, removed with this object.
class TempFolder {
 public:
  TempFolder() = default;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();
  bool create(const std::string& prefix);
  // In memory (/dev/shm) where the system has it: for folders written often and thrown away.
  bool createInMemory(const std::string& prefix);
  const std::string& path() const { return path_; }

 private:
  bool make(const std::string& parent, const std::string& prefix);
  std::string path_;
};

// The start of a recording of a run with these options, read now: call it
// before the game reads its data folder.
ReplayStart recordingStart(const Options& options);

// Reads o.replay and sets the options as the recording says; its starting
// files go into `folder`, the replay's data folder. False with a message.
bool prepareReplay(Options& o, Replay& replay, TempFolder& folder, std::string& error);

}  // namespace app
