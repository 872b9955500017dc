#pragma once
// The stand-ins for the outside SDKs and device services.
#include <optional>

namespace engine {
class Engine;
}

namespace platform {

struct Settings {
  bool headless = true;
  std::optional<double> adsFill;     // from --ads-fill; else content/ads.json
  std::optional<double> adsLatency;  // from --ads-latency; else content/ads.json
};

// Creates the stand-ins for this engine's run (replacing any it has) and hooks
// their notification delivery into its frame loop. They end with the engine.
void install(engine::Engine& engine, const Settings& settings);
// Drops them before the engine ends (the game is leaving).
void uninstall(engine::Engine& engine);

}  // namespace platform
