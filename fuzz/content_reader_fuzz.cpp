// One content reader (SLAPDUEL_FUZZ_CONTENT names its file): any bytes are
// read as content or refused with one line naming the file, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "engine/log.h"
#include "scenes/content/ads_content.h"
#include "scenes/content/fighter_content.h"
#include "scenes/content/frontend_content.h"
#include "scenes/content/level_content.h"
#include "scenes/content/store_content.h"
#include "scratch_folder.h"

namespace {

template <class T>
std::function<bool(const std::string&, std::string&)> into(bool (*read)(const std::string&, T&, std::string&)) {
  return [read](const std::string& file, std::string& error) {
    T out;
    return read(file, out, error);
  };
}

const std::function<bool(const std::string&, std::string&)>& reader() {
  static const std::map<std::string, std::function<bool(const std::string&, std::string&)>> readers = {
      {"levels.json", into(scenes::readLevelContent)},      {"fighters.json", into(scenes::readFighterContent)},
      {"frontend.json", into(scenes::readFrontendContent)}, {"ads.json", into(scenes::readAdsContent)},
      {"store.json", into(scenes::readStoreContent)},
  };
  return readers.at(SLAPDUEL_FUZZ_CONTENT);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::setConsole(false);
  (void)reader();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::writeInput(SLAPDUEL_FUZZ_CONTENT, data, size);
  std::string error;
  if (!reader()(file, error)) {
    // A refusal is one line that names the file.
    if (error.rfind(file + ": ", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
