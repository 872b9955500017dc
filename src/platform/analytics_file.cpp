#include "platform/analytics_file.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/recent_records.h"

namespace platform {
namespace {
std::string utcNow() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}
}  // namespace

void FileAnalytics::logEvent(const std::string& name) {
  engine::appendRecord(events_, name);
  nlohmann::ordered_json line;
  line["name"] = name;
  line["time"] = utcNow();
  const std::string path = engine::Paths::dataFile(fileName());
  bool ok = engine::Paths::ensureDataDir();
  if (ok) {
    std::ofstream out(path, std::ios::app);
    out << line.dump() << "\n";
    ok = static_cast<bool>(out.flush());
  }
  if (!ok && !warned_) {
    warned_ = true;
    engine::Log::warning("Analytics events could not be written to " + path + "; they are not kept");
  }
}

}  // namespace platform
