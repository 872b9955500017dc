/*
 * Carries a run's starting conditions into a recording and back out of it. recordingStart gathers
 * them from the options and folders; prepareReplay reads them, writes the starting files to a
 * temporary folder and overwrites the options. A setting added to one side needs its counterpart
 * on the other. The `TempFolder` must outlive the run, whose data folder it is.
 */
#include "app/replay_setup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/run_identity.h"
#include "engine/paths.h"
#include "engine/random.h"

namespace app {
namespace fs = std::filesystem;

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

bool TempFolder::create(const std::string& prefix) {
  std::error_code ec;
  const fs::path parent = fs::temp_directory_path(ec);
  return !ec && make(parent.string(), prefix);
}

bool TempFolder::createInMemory(const std::string& prefix) {
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec) && make("/dev/shm", prefix)) return true;
  return create(prefix);
}

bool TempFolder::make(const std::string& parent, const std::string& prefix) {
  std::string pattern = (fs::path(parent) / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the X's in place, so it needs a writable, null-terminated
  // copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return false;
  path_ = buf.data();
  return true;
}

ReplayStart recordingStart(const Options& o) {
  ReplayStart s;
  s.build = buildId();
  s.content = contentDigest(engine::Paths::contentDir());
  // A seed left unset is written down as the default, so the replay always gets an explicit one.
  s.seed = o.seed ? *o.seed : engine::Random::kDefaultSeed;
  s.platform = o.platform;
  s.scene = o.scene;
  s.width = o.width;
  s.height = o.height;
  s.adsFill = o.adsFill;
  s.adsLatency = o.adsLatency;
  s.files = dataFiles(engine::Paths::dataDir());
  return s;
}

bool prepareReplay(Options& o, Replay& replay, TempFolder& folder, std::string& error) {
  std::ifstream in(o.replay, std::ios::binary);
  if (!in) {
    error = "cannot read it";
    return false;
  }
  if (!readReplay(in, replay, error)) return false;
  if (!folder.create("slapduel-replay")) {
    error = "cannot make a data folder for it in the temporary folder";
    return false;
  }
  for (const auto& [name, bytes] : replay.start.files) {
    std::ofstream f(fs::path(folder.path()) / name, std::ios::binary);
    if (!(f << bytes)) {
      error = "cannot write its starting file " + name;
      return false;
    }
  }
  // The options change only after the files are written, so a failure above leaves them as they
  // were.
  const ReplayStart& s = replay.start;
  o.dataDir = folder.path();
  o.seed = s.seed;
  o.platform = s.platform;
  o.scene = s.scene;
  o.width = s.width;
  o.height = s.height;
  o.adsFill = s.adsFill;
  o.adsLatency = s.adsLatency;
  return true;
}

}  // namespace app
