#pragma once
// How the stand-in advertising SDK behaves: content/ads.json, overridden from
// the command line (--ads-fill, --ads-latency).

namespace platform {

struct AdSettings {
  double fillRate = 1.0;             // share of loads that are filled, 0 to 1
  double loadLatency = 1.5;          // seconds of real time a load takes
  double videoSeconds = 5.0;         // length of a rewarded video
  double interstitialSeconds = 3.0;  // length of an interstitial
  double startSeconds = 0.25;        // how long the SDK takes to start
};

// What the content file says; install() starts from these.
void setContentAdSettings(const AdSettings& settings);
const AdSettings& contentAdSettings();

}  // namespace platform
