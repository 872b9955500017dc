/*
 * Gathers what tells one run's starting point from another: the build, a digest of the content
 * folder and copies of the data files. Both folder walks end quietly at an error and keep what
 * they have found.
 */
#include "app/run_identity.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "build_id.h"
#include "engine/data_lock.h"
#include "persistence/save_load.h"

namespace app {
namespace fs = std::filesystem;
namespace {
// Larger files are not the game's own.
constexpr std::uintmax_t kMaxDataFile = 1u << 20;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

std::string buildId() { return SLAPDUEL_BUILD_ID; }

std::string contentDigest(const std::string& contentDir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(contentDir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directory order is unspecified; without sorting, the same content could give different
  // digests.
  std::sort(files.begin(), files.end());
  std::string all;
  for (const fs::path& f : files) {
    const std::string bytes = readAll(f);
    // The path is relative so that the folder's location does not count. Name and size, each
    // closed by a zero byte, mark where a file's bytes begin and end: "hi" in a.txt adds a.txt, 0,
    // "2", 0, "hi".
    all += fs::relative(f, contentDir, ec).generic_string();
    all.push_back('\0');
    all += std::to_string(bytes.size());
    all.push_back('\0');
    all += bytes;
  }
  return Velk_SaveLoad::HashGenerator(all);
}

std::map<std::string, std::string> dataFiles(const std::string& dataDir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  // Looks at the top level only; subfolders are not entered.
  for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The lock belongs to the running copy of the game, not to its data.
    if (!it->is_regular_file(ec) || name == "analytics.jsonl" || name == engine::DataLock::fileName() ||
        it->file_size(ec) > kMaxDataFile)
      continue;
    out[name] = readAll(it->path());
  }
  return out;
}

}  // namespace app
