/*
 * A press that changes a setting or the advertising consent writes to GameSettings or AdSdkManager
 * and then calls refresh(), which reads the values back and redraws the controls. The panel holds
 * no copy of a setting, so a handler works out the new value from the stored one, and the controls
 * follow whatever was stored. refresh() also runs whenever the panel is enabled, which picks up
 * changes made while it was closed.
 */
#include "frontend/settings_panel.h"

#include "ads/ad_sdk_manager.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "frontend/game_settings.h"

void SettingsPanel::onEnable() { refresh(); }

void SettingsPanel::ToggleMusic() {
  GameSettings::setMusic(engine(), !GameSettings::current(engine()).music);
  refresh();
}

void SettingsPanel::ToggleSoundEffects() {
  GameSettings::setSoundEffects(engine(), !GameSettings::current(engine()).soundEffects);
  refresh();
}

void SettingsPanel::ToggleVibration() {
  // Worked out once, before the write: the same value decides the buzz, and negating the setting
  // again after the write would give the opposite.
  const bool on = !GameSettings::current(engine()).vibration;
  GameSettings::setVibration(engine(), on);
  if (on) engine().device().vibrate();  // a short buzz says what the switch means
  refresh();
}

void SettingsPanel::ToggleReduceMotion() {
  GameSettings::setReduceMotion(engine(), !GameSettings::current(engine()).reduceMotion);
  refresh();
}

void SettingsPanel::VolumeDown() {
  GameSettings::setVolume(engine(), GameSettings::current(engine()).volume - GameSettings::kVolumeStep);
  refresh();
}

void SettingsPanel::VolumeUp() {
  GameSettings::setVolume(engine(), GameSettings::current(engine()).volume + GameSettings::kVolumeStep);
  refresh();
}

void SettingsPanel::NextTextSize() {
  GameSettings::setTextSize(engine(), GameSettings::nextTextSize(GameSettings::current(engine()).textSize));
  refresh();
}

void SettingsPanel::WithdrawConsent() {
  AdSdkManager::WithdrawConsent(engine());
  refresh();
}

void SettingsPanel::TogglePersonalisedAds() {
  const AdSdkManager::Consent now = AdSdkManager::consent(engine());
  // Only an answered consent can be switched: Given passes false, Declined passes true. In the
  // other states a press just redraws, so it cannot stand in for an answer to the consent panel.
  if (now == AdSdkManager::Consent::Given || now == AdSdkManager::Consent::Declined)
    AdSdkManager::chooseAdverts(engine(), now != AdSdkManager::Consent::Given);
  refresh();
}

void SettingsPanel::ReadPrivacyPolicy() {
  // While a manager instance exists its link is used, even an empty one; the panel's own link
  // serves only when there is no instance.
  const std::string& link = AdSdkManager::Instance ? AdSdkManager::Instance->PrivacyPolicyLink : privacyPolicyLink;
  if (!link.empty()) engine().device().openURL(link);
}

void SettingsPanel::CloseSettings() { gameObject().setActive(false); }

void SettingsPanel::showSwitch(Switch& s, bool on) const {
  engine::fields::setText(s.caption, on ? onCaption : offCaption);
  // The caption is already set by now, so a switch without a button still says on or off and only
  // skips the colours.
  if (!s.button) return;
  s.button->normalColor = on ? onColour : offColour;
  if (auto* face = s.button->gameObject().getComponent<engine::Image>()) face->color = s.button->normalColor;
}

void SettingsPanel::refresh() {
  const GameSettings::Values v = GameSettings::current(engine());
  showSwitch(music, v.music);
  showSwitch(soundEffects, v.soundEffects);
  showSwitch(vibration, v.vibration);
  showSwitch(reduceMotion, v.reduceMotion);
  engine::fields::setText(volumeText, std::to_string(v.volume) + "%");
  // The volume is a percentage and the bar takes a fraction: 40 gives 0.4. At 0 the down button
  // shuts, at 100 the up button.
  if (volumeBar) volumeBar->setValue(static_cast<float>(v.volume) / 100.0f);
  engine::fields::setInteractable(volumeDown, v.volume > 0);
  engine::fields::setInteractable(volumeUp, v.volume < 100);
  engine::fields::setText(textSize.caption, std::to_string(v.textSize) + "%");

  const AdSdkManager::Consent consent = AdSdkManager::consent(engine());
  if (consentText)
    consentText->text = consent == AdSdkManager::Consent::Given       ? consentGivenText
                        : consent == AdSdkManager::Consent::Declined  ? consentDeclinedText
                        : consent == AdSdkManager::Consent::Withdrawn ? consentWithdrawnText
                                                                      : consentNotGivenText;
  // Withdrawing is offered only for a consent that was given. The personalised switch below stays
  // for Declined too, so that the player can still turn it on.
  if (withdrawButton) withdrawButton->gameObject().setActive(consent == AdSdkManager::Consent::Given);
  const bool answered = consent == AdSdkManager::Consent::Given || consent == AdSdkManager::Consent::Declined;
  if (personalisedAds.button) personalisedAds.button->gameObject().setActive(answered);
  showSwitch(personalisedAds, consent == AdSdkManager::Consent::Given);
}
