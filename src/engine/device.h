#pragma once
// The phone around the game: vibration, opening an address in the browser.
// Headless these are counted and logged; the platform and backend install
// the real handlers.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The kind of phone the rules behave as on (the back key exists on Android only).
enum class Platform { Android, Desktop };
// "android" and "desktop", as the command line and replay files write them.
const char* platformName(Platform platform);
std::optional<Platform> platformNamed(std::string_view name);

class Engine;

// One engine's phone (Engine::device()).
class Device {
 public:
  explicit Device(Engine& engine) : engine_(engine) {}
  // Rumbles only while the player leaves vibration on.
  void vibrate();
  // Rumbles made (not those the setting held back).
  int vibrations() const;
  void setVibrationEnabled(bool on);
  bool vibrationEnabled() const;
  void setVibrateHandler(std::function<void()> handler);

  // The player's "Reduce motion": no shaking view, no slow-motion zoom, no
  // full-screen flash, softer hits. Every presentation honours it.
  void setReduceMotion(bool on);
  bool reduceMotion() const;
  // Whether the system asks apps for less motion (the browser's
  // prefers-reduced-motion); the backend tells it before the settings load,
  // and it is the setting's default.
  void setSystemPrefersReducedMotion(bool asks);
  bool systemPrefersReducedMotion() const;

  void openURL(const std::string& url);
  void setOpenURLHandler(std::function<void(const std::string&)> handler);

  // --platform; decides how the back key behaves.
  Platform platform() const;
  void setPlatform(Platform platform);

 private:
  Engine& engine_;
};

// One run's phone (the engine keeps it).
struct DeviceState {
  int vibrations = 0;
  bool vibrationOn = true;
  bool reduceMotion = false;
  bool systemReducedMotion = false;
  std::function<void()> vibrate;
  std::function<void(const std::string&)> openURL;
  Platform platform = Platform::Android;
};

}  // namespace engine
