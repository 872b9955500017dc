// The settings card: three switch rows (a name on the left, an ON / OFF pill
// on the right), the text size with a pill that steps it, the volume as a bar
// between minus and plus with its percent, then the adverts section (a switch
// for personalised adverts, what the player agreed to, withdraw, the privacy
// policy), the "Reduce motion" switch and a wide DONE at the foot.
#include "scenes/shared/settings_screen.h"

#include <functional>
#include <string>

#include "engine/back_key.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "frontend/settings_panel.h"
#include "scenes/content/ads_content.h"
#include "scenes/shared/menu_widgets.h"

namespace scenes {
namespace {
namespace w = engine::widgets;
using engine::GameObject;
using engine::Rect;

// Nearly the whole width and height of a 9:16 phone: at the largest text
// size each name still grows on one line beside its pill, and the adverts'
// explanation has room for its larger lines.
constexpr Rect kCard{40, 70, 1000, 1810};
constexpr float kBelow = 130;              // the rows under the text size move down by its row
constexpr float kConsentH = 200;           // the adverts' explanation
constexpr float kAfter = kConsentH - 170;  // the rows under it move down by its growth
constexpr float kLeft = 60, kInner = kCard.w - 2 * kLeft;

engine::Text& rowName(engine::Engine& e, GameObject& card, const std::string& name, float y, const std::string& text) {
  engine::Text& t = w::label(e, name, &card, {kLeft, y, kInner - 280, 130}, text, 52, palette::kWhite, true);
  t.align = engine::TextAlign::Left;
  return t;
}

// A switch row; the pill calls `fn`.
SettingsPanel::Switch switchRow(engine::Engine& e, GameObject& card, const std::string& op, const std::string& label,
                                float y, std::function<void()> fn) {
  rowName(e, card, op + "Label", y, label);
  SettingsPanel::Switch s;
  s.button = &w::button(e, op, &card, {kCard.w - kLeft - 260, y + 5, 260, 120}, "ON", palette::kGreen, palette::kWhite,
                        &s.caption);
  s.button->addListener(std::move(fn));
  return s;
}
}  // namespace

GameObject& addSettingsPanel(engine::Engine& e, GameObject* parent) {
  GameObject* cardPtr = nullptr;
  GameObject& overlay = menu::dialog(e, "SettingsPanel", parent, "SETTINGS", palette::kBlue, kCard, &cardPtr);
  GameObject& card = *cardPtr;
  SettingsPanel& p = overlay.addComponent<SettingsPanel>();
  p.onColour = palette::kGreen;
  p.offColour = palette::kMenuGrey;
  // The back key (Escape) closes it like DONE.
  overlay.addComponent<engine::Closable>().onClose = engine::calls(p, &SettingsPanel::CloseSettings);

  p.music = switchRow(e, card, "ToggleMusic", "Music", 190, engine::calls(p, &SettingsPanel::ToggleMusic));
  p.soundEffects = switchRow(e, card, "ToggleSoundEffects", "Sound effects", 330,
                             engine::calls(p, &SettingsPanel::ToggleSoundEffects));
  p.vibration =
      switchRow(e, card, "ToggleVibration", "Vibration", 470, engine::calls(p, &SettingsPanel::ToggleVibration));

  p.textSize = switchRow(e, card, "NextTextSize", "Text size", 610, engine::calls(p, &SettingsPanel::NextTextSize));
  p.textSize.button->normalColor = palette::kBlue;
  p.textSize.button->gameObject().getComponent<engine::Image>()->color = palette::kBlue;

  // ---- volume
  constexpr float b = kBelow;
  rowName(e, card, "VolumeLabel", 610 + b, "Volume");
  p.volumeText =
      &w::label(e, "VolumeText", &card, {kCard.w - kLeft - 260, 610 + b, 260, 130}, "100%", 56, palette::kGold, true);
  p.volumeText->align = engine::TextAlign::Right;
  p.volumeDown = &menu::button(e, "VolumeDown", &card, {kLeft, 745 + b, 130, 130}, "-", palette::kBlue,
                               engine::calls(p, &SettingsPanel::VolumeDown));
  p.volumeUp = &menu::button(e, "VolumeUp", &card, {kCard.w - kLeft - 130, 745 + b, 130, 130}, "+", palette::kBlue,
                             engine::calls(p, &SettingsPanel::VolumeUp));
  GameObject& bar = w::node(e, "VolumeBar", &card, {kLeft + 170, 785 + b, kInner - 340, 50});
  p.volumeBar = &bar.addComponent<engine::Slider>();
  p.volumeBar->background = palette::kWell;
  p.volumeBar->fill = palette::kGold;

  // ---- adverts
  w::backdrop(e, "", &card, {kLeft, 920 + b, kInner, 4}, {1, 1, 1, 0.12f});
  engine::Text& heading = w::label(e, "ConsentHeading", &card, {kLeft, 940 + b, kInner - 280, 70},
                                   "Personalised adverts", 44, palette::kGold, true);
  heading.align = engine::TextAlign::Left;
  p.personalisedAds.button = &w::button(e, "TogglePersonalisedAds", &card, {kCard.w - kLeft - 260, 930 + b, 260, 90},
                                        "ON", palette::kGreen, palette::kWhite, &p.personalisedAds.caption);
  p.personalisedAds.button->addListener(engine::calls(p, &SettingsPanel::TogglePersonalisedAds));
  p.consentText = &w::label(e, "ConsentText", &card, {kLeft, 1010 + b, kInner, kConsentH}, "", 36, palette::kSoftText);
  p.consentText->align = engine::TextAlign::Left;
  p.consentGivenText =
      "You allow our advertising partners to use your device's advertising identifier to choose adverts and to "
      "count how they perform.";
  p.consentDeclinedText =
      "You chose non-personalised adverts: they are not chosen with your device's advertising identifier.";
  p.consentNotGivenText = "You have not agreed to adverts. We ask when the game starts.";
  p.consentWithdrawnText =
      "Consent withdrawn: no more adverts in this session. We will ask again the next time you start Slap Duel.";
  p.privacyPolicyLink = adsContent().privacyPolicyLink;
  // The policy's longer caption gets the wider share of the row, so that at
  // the largest text size both captions still stand on one line.
  constexpr float withdrawW = 380, policyW = kInner - withdrawW - 20;
  p.withdrawButton = &menu::button(e, "WithdrawConsent", &card, {kLeft, 1200 + b + kAfter, withdrawW, 110}, "WITHDRAW",
                                   palette::kRed, engine::calls(p, &SettingsPanel::WithdrawConsent));
  engine::Button& policy = menu::button(
      e, "ReadPrivacyPolicy", &card, {kCard.w - kLeft - policyW, 1200 + b + kAfter, policyW, 110}, "PRIVACY POLICY",
      palette::kWell, engine::calls(p, &SettingsPanel::ReadPrivacyPolicy), palette::kSoftText);
  w::oneLineCaption(*policy.gameObject().children().front()->getComponent<engine::Text>(), 36);

  // ---- motion, under the adverts
  p.reduceMotion = switchRow(e, card, "ToggleReduceMotion", "Reduce motion", 1340 + b + kAfter,
                             engine::calls(p, &SettingsPanel::ToggleReduceMotion));

  menu::button(e, "CloseSettings", &card, {(kCard.w - 600) / 2, 1490 + b + kAfter, 600, 130}, "DONE", palette::kGreen,
               engine::calls(p, &SettingsPanel::CloseSettings));
  return overlay;
}

}  // namespace scenes
