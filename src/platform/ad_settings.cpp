#include "platform/ad_settings.h"

#include <cmath>

namespace platform {
namespace {
AdSettings& stored() {
  static AdSettings s;
  return s;
}

// A number member within [lo, hi]; a missing member keeps `out`.
bool readNumber(const nlohmann::json& root, const char* key, double lo, double hi, const char* expected,
                const std::string& file, double& out, std::string& error) {
  auto it = root.find(key);
  if (it == root.end()) return true;
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo || it->get<double>() > hi) {
    error = file + ": /" + key + ": expected " + expected + ", found " + it->dump();
    return false;
  }
  out = it->get<double>();
  return true;
}
}  // namespace

bool parseAdSettings(const nlohmann::json& root, const std::string& file, AdSettings& out, std::string& error) {
  if (!root.is_object()) {
    error = file + ": /: expected an object, found " + root.dump();
    return false;
  }
  AdSettings s = out;
  if (!readNumber(root, "fillRate", 0, 1, "a number from 0 to 1", file, s.fillRate, error)) return false;
  if (!readNumber(root, "loadLatency", 0, 3600, "seconds from 0 to 3600", file, s.loadLatency, error)) return false;
  if (!readNumber(root, "videoSeconds", 0.1, 600, "seconds from 0.1 to 600", file, s.videoSeconds, error))
    return false;
  if (!readNumber(root, "interstitialSeconds", 0.1, 600, "seconds from 0.1 to 600", file, s.interstitialSeconds,
                  error))
    return false;
  if (!readNumber(root, "startSeconds", 0, 60, "seconds from 0 to 60", file, s.startSeconds, error)) return false;
  out = s;
  return true;
}

void setContentAdSettings(const AdSettings& settings) { stored() = settings; }
const AdSettings& contentAdSettings() { return stored(); }

}  // namespace platform
