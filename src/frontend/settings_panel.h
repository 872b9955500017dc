#pragma once
// The settings panel, on its overlay: music, sound effects and vibration
// switches, the volume in steps, the text size (100%, 125%, 150% in turn),
// the advertising consent to review, switch between personalised and
// non-personalised adverts, and withdraw, and the "Reduce motion" switch.
// Every change takes effect at once and is kept (GameSettings); the
// panel shows the settings as they are whenever it opens.
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class SettingsPanel : public engine::Component {
 public:
  // A switch: its button, whose caption and colour say on or off.
  struct Switch {
    engine::Button* button = nullptr;
    engine::Text* caption = nullptr;
  };
  Switch music, soundEffects, vibration, reduceMotion;
  engine::Text* volumeText = nullptr;
  engine::Slider* volumeBar = nullptr;
  engine::Button* volumeDown = nullptr;
  engine::Button* volumeUp = nullptr;
  Switch textSize;  // its caption shows the size, "100%" to "150%"
  engine::Text* consentText = nullptr;
  engine::Button* withdrawButton = nullptr;
  Switch personalisedAds;  // shown once the player has answered the consent panel
  std::string consentGivenText, consentDeclinedText, consentNotGivenText, consentWithdrawnText;
  std::string onCaption = "ON", offCaption = "OFF";
  engine::Color onColour, offColour;  // a switch's button, on and off (the screen's palette)
  std::string privacyPolicyLink;

  void ToggleMusic();
  void ToggleSoundEffects();
  void ToggleVibration();
  void ToggleReduceMotion();
  void VolumeDown();
  void VolumeUp();
  void NextTextSize();
  void WithdrawConsent();
  void TogglePersonalisedAds();
  void ReadPrivacyPolicy();
  void CloseSettings();

  void onEnable() override;
  // Shows the settings in effect now.
  void refresh();

 private:
  void showSwitch(Switch& s, bool on) const;
};
