#pragma once
// How the stand-in advertising SDK behaves: content/ads.json, overridden from
// the command line (--ads-fill, --ads-latency).
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

struct AdSettings {
  double fillRate = 1.0;             // share of loads that are filled, 0 to 1
  double loadLatency = 1.5;          // seconds of real time a load takes
  double videoSeconds = 5.0;         // length of a rewarded video
  double interstitialSeconds = 3.0;  // length of an interstitial
  double startSeconds = 0.25;        // how long the SDK takes to start
};

// Reads the settings from the top level of ads.json into `out` (missing keys
// keep their value). On a wrong value answers false with one line naming the
// file, the JSON path and what was expected.
bool parseAdSettings(const nlohmann::json& root, const std::string& file, AdSettings& out, std::string& error);

// What the content file says; install() starts from these.
void setContentAdSettings(const AdSettings& settings);
const AdSettings& contentAdSettings();

}  // namespace platform
