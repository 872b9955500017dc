#include "engine/device.h"

#include "engine/engine.h"
#include "engine/engine_parts.h"
#include "engine/log.h"

namespace engine {
namespace {
DeviceState& ds() { return Engine::get().parts().device; }
}  // namespace

void Device::vibrate() {
  if (!ds().vibrationOn) return;
  ++ds().vibrations;
  if (ds().vibrate) ds().vibrate();
}

int Device::vibrations() { return ds().vibrations; }
void Device::setVibrationEnabled(bool on) { ds().vibrationOn = on; }
bool Device::vibrationEnabled() { return ds().vibrationOn; }
void Device::setVibrateHandler(std::function<void()> handler) { ds().vibrate = std::move(handler); }

void Device::openURL(const std::string& url) {
  if (ds().openURL)
    ds().openURL(url);
  else
    Log::info("Open address: " + url);
}

void Device::setOpenURLHandler(std::function<void(const std::string&)> handler) {
  ds().openURL = std::move(handler);
}

Platform Device::platform() { return ds().platform; }
void Device::setPlatform(Platform platform) { ds().platform = platform; }

const char* platformName(Platform platform) { return platform == Platform::Android ? "android" : "desktop"; }

std::optional<Platform> platformNamed(std::string_view name) {
  if (name == "android") return Platform::Android;
  if (name == "desktop") return Platform::Desktop;
  return std::nullopt;
}

}  // namespace engine
