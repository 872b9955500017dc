/*
 * Reports the player's settings and the device's present condition as two JSON sections, and adds
 * driver commands that move the app to the background and back. wireDevice connects both to a run:
 * the section functions are called with the engine whenever the state is built, so they hold
 * nothing between calls. The two commands share one helper and differ only in the flag they pass.
 */
#include "app/device_state.h"

#include <cmath>
#include <ostream>

#include "ads/ad_sdk_manager.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "frontend/game_settings.h"

namespace app {
namespace {
const char* consentName(AdSdkManager::Consent c) {
  switch (c) {
    case AdSdkManager::Consent::Given: return "given";
    case AdSdkManager::Consent::Withdrawn: return "withdrawn";
    case AdSdkManager::Consent::Declined: return "declined";
    // Leaves the switch for the return below, so a value outside the enumeration also reads as
    // "not given".
    case AdSdkManager::Consent::NotGiven: break;
  }
  return "not given";
}

DriverResult leaveCommand(bool paused, engine::Engine& e, const std::vector<std::string>& args, std::ostream& err) {
  // The commands take no words; an extra one fails before the pause state is touched.
  if (!args.empty()) {
    err << "usage: " << (paused ? "background" : "foreground") << "\n";
    return DriverResult::Failed;
  }
  e.setApplicationPaused(paused);
  return DriverResult::Continue;
}
}  // namespace

Json settingsState(engine::Engine& e) {
  const GameSettings::Values v = GameSettings::current(e);
  Json j;
  j["Music"] = v.music;
  j["SoundEffects"] = v.soundEffects;
  j["Vibration"] = v.vibration;
  j["Volume"] = v.volume;
  j["ReduceMotion"] = v.reduceMotion;
  j["TextSize"] = v.textSize;
  j["AdConsent"] = consentName(AdSdkManager::consent(e));
  return j;
}

Json deviceState(engine::Engine& e) {
  Json j;
  j["background"] = e.applicationPaused();
  j["audioPaused"] = e.audio().paused();
  Json loops = Json::array();
  for (const engine::SoundingLoop& l : e.audio().sounding()) {
    // A loop at zero volume is running but cannot be heard, so it is left out of "sounding".
    if (l.volume <= 0) continue;
    // Kept to three decimals: 0.12345 becomes 123.45, rounds to 123 and is shown as 0.123.
    const double volume = std::round(static_cast<double>(l.volume) * 1000) / 1000;
    loops.push_back(Json{{"clip", l.clip}, {"source", l.source}, {"volume", volume}});
  }
  j["sounding"] = loops;
  j["heard"] = e.audio().heardCount();
  j["silenced"] = e.audio().silencedCount();
  j["vibrations"] = e.device().vibrations();
  return j;
}

void wireDevice(StateSections& state, Driver& driver) {
  state.add("settings", settingsState);
  state.add("device", deviceState);
  driver.addCommand("background", [](engine::Engine& e, const std::vector<std::string>& a, std::ostream&,
                                     std::ostream& err) { return leaveCommand(true, e, a, err); });
  driver.addCommand("foreground", [](engine::Engine& e, const std::vector<std::string>& a, std::ostream&,
                                     std::ostream& err) { return leaveCommand(false, e, a, err); });
}

}  // namespace app
