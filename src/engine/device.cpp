#include "engine/device.h"

#include "engine/log.h"

namespace engine {
namespace {
struct DeviceState {
  int vibrations = 0;
  bool vibrationOn = true;
  std::function<void()> vibrate;
  std::function<void(const std::string&)> openURL;
  std::string platform = "android";
};
DeviceState& ds() {
  static DeviceState s;
  return s;
}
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

const std::string& Device::platform() { return ds().platform; }
void Device::setPlatform(const std::string& name) { ds().platform = name; }

void Device::reset() {
  ds().vibrations = 0;
  ds().vibrationOn = true;
}

}  // namespace engine
