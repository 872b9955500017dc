/*
 * Reads and changes the phone settings of one engine's run. A Device holds no state but a
 * reference to its engine: each member goes to the DeviceState in the run state, so separate
 * Device values for one engine see the same settings. Installed handlers do the real work.
 */
#include "engine/device.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/run_state.h"

namespace engine {
void Device::vibrate() {
  DeviceState& d = engine_.runState().device;
  if (!d.vibrationOn) return;
  // Counted before the handler is looked at, so a run without one still counts its rumbles. With
  // vibration off nothing is counted.
  ++d.vibrations;
  if (d.vibrate) d.vibrate();
}

int Device::vibrations() const { return engine_.runState().device.vibrations; }
void Device::setVibrationEnabled(bool on) { engine_.runState().device.vibrationOn = on; }
bool Device::vibrationEnabled() const { return engine_.runState().device.vibrationOn; }
void Device::setReduceMotion(bool on) { engine_.runState().device.reduceMotion = on; }
bool Device::reduceMotion() const { return engine_.runState().device.reduceMotion; }
void Device::setSystemPrefersReducedMotion(bool asks) { engine_.runState().device.systemReducedMotion = asks; }
bool Device::systemPrefersReducedMotion() const { return engine_.runState().device.systemReducedMotion; }
void Device::setVibrateHandler(std::function<void()> handler) {
  engine_.runState().device.vibrate = std::move(handler);
}

// Without a handler the address is written to the log.
void Device::openURL(const std::string& url) {
  const DeviceState& d = engine_.runState().device;
  if (d.openURL)
    d.openURL(url);
  else
    Log::info("Open address: " + url);
}

void Device::setOpenURLHandler(std::function<void(const std::string&)> handler) {
  engine_.runState().device.openURL = std::move(handler);
}

Platform Device::platform() const { return engine_.runState().device.platform; }
void Device::setPlatform(Platform platform) { engine_.runState().device.platform = platform; }

const char* platformName(Platform platform) { return platform == Platform::Android ? "android" : "desktop"; }

// The inverse of platformName. The match is exact, so "Android" gives nullopt and the caller
// decides what an unknown name means.
std::optional<Platform> platformNamed(std::string_view name) {
  if (name == "android") return Platform::Android;
  if (name == "desktop") return Platform::Desktop;
  return std::nullopt;
}

}  // namespace engine
