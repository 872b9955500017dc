#pragma once
// The settings panel, on its overlay: music, sound effects and vibration
// switches, the volume in steps, and the advertising consent to review and
// withdraw. Every change takes effect at once and is kept (GameSettings); the
// panel shows the settings as they are whenever it opens.
#include <string>

#include "engine/component.h"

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
  Switch music, soundEffects, vibration;
  engine::Text* volumeText = nullptr;
  engine::Slider* volumeBar = nullptr;
  engine::Button* volumeDown = nullptr;
  engine::Button* volumeUp = nullptr;
  engine::Text* consentText = nullptr;
  engine::Button* withdrawButton = nullptr;
  std::string consentGivenText, consentNotGivenText, consentWithdrawnText;
  std::string onCaption = "ON", offCaption = "OFF";
  std::string privacyPolicyLink;

  void ToggleMusic();
  void ToggleSoundEffects();
  void ToggleVibration();
  void VolumeDown();
  void VolumeUp();
  void WithdrawConsent();
  void ReadPrivacyPolicy();
  void CloseSettings();

  void onEnable() override;
  // Shows the settings in effect now.
  void refresh();

 private:
  void showSwitch(Switch& s, bool on) const;
};
