#pragma once
// The phone around the game: vibration, opening an address in the browser.
// Headless these are counted and logged; the platform and backend install
// the real handlers.
#include <functional>
#include <string>

namespace engine {

class Device {
 public:
  // Rumbles only while the player leaves vibration on.
  static void vibrate();
  // Rumbles made (not those the setting held back).
  static int vibrations();
  static void setVibrationEnabled(bool on);
  static bool vibrationEnabled();
  static void setVibrateHandler(std::function<void()> handler);

  static void openURL(const std::string& url);
  static void setOpenURLHandler(std::function<void(const std::string&)> handler);

  // "android" or "desktop" (--platform); decides how the back key behaves.
  static const std::string& platform();
  static void setPlatform(const std::string& name);

  static void reset();
};

}  // namespace engine
