#include "engine/device.h"

#include "engine/engine.h"
#include "engine/engine_parts.h"
#include "engine/log.h"

namespace engine {
void Device::vibrate() {
  DeviceState& d = engine_.parts().device;
  if (!d.vibrationOn) return;
  ++d.vibrations;
  if (d.vibrate) d.vibrate();
}

int Device::vibrations() const { return engine_.parts().device.vibrations; }
void Device::setVibrationEnabled(bool on) { engine_.parts().device.vibrationOn = on; }
bool Device::vibrationEnabled() const { return engine_.parts().device.vibrationOn; }
void Device::setReduceMotion(bool on) { engine_.parts().device.reduceMotion = on; }
bool Device::reduceMotion() const { return engine_.parts().device.reduceMotion; }
void Device::setSystemPrefersReducedMotion(bool asks) { engine_.parts().device.systemReducedMotion = asks; }
bool Device::systemPrefersReducedMotion() const { return engine_.parts().device.systemReducedMotion; }
void Device::setVibrateHandler(std::function<void()> handler) { engine_.parts().device.vibrate = std::move(handler); }

void Device::openURL(const std::string& url) {
  const DeviceState& d = engine_.parts().device;
  if (d.openURL)
    d.openURL(url);
  else
    Log::info("Open address: " + url);
}

void Device::setOpenURLHandler(std::function<void(const std::string&)> handler) {
  engine_.parts().device.openURL = std::move(handler);
}

Platform Device::platform() const { return engine_.parts().device.platform; }
void Device::setPlatform(Platform platform) { engine_.parts().device.platform = platform; }

const char* platformName(Platform platform) { return platform == Platform::Android ? "android" : "desktop"; }

std::optional<Platform> platformNamed(std::string_view name) {
  if (name == "android") return Platform::Android;
  if (name == "desktop") return Platform::Desktop;
  return std::nullopt;
}

}  // namespace engine
