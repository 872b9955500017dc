#include "scenes/menus/consent_gate.h"

#include <algorithm>

#include "ads/ad_mediation.h"
#include "ads/ad_sdk_manager.h"
#include "engine/art.h"
#include "engine/engine.h"
#include "engine/text_metrics.h"
#include "engine/ui.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "scenes/content/ads_content.h"
#include "scenes/shared/palette.h"

namespace scenes {
namespace {
namespace w = engine::widgets;

using namespace palette;

constexpr const char* kMessage =
    "Slap Duel is free because it shows adverts. May our partners use your device's advertising "
    "identifier to choose them and count how they do? Decline, and the adverts are not "
    "personalised. You can change this in Settings.";
constexpr float kMessageSize = 40, kMessageW = 800, kMessageH = 340;

// How much taller than as authored the message's box is made for the
// player's text size: room for its lines at that size, and one to spare for
// how the screen's pixels round them. Built before any screen can change the
// size, as the card is up only at the start of the game.
float messageGrowth(const engine::Engine& e) {
  const float scale = e.screen.textScale();
  if (scale <= 1.001f) return 0;
  const float px = kMessageSize * scale;
  return std::max(0.0f, engine::fitText(kMessage, px, false, kMessageW, 0).height + engine::lineHeight(px) - kMessageH);
}

void buildPanel(engine::Engine& e, engine::GameObject& manager, AdSdkManager& gate) {
  // Covers the whole screen and catches every touch meant for the scene below.
  engine::GameObject& panel =
      w::panel(e, "consentObject", &manager, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, kMenuDim);
  panel.listed = true;
  gate.consentObject = &panel;

  // The card grows round a message at a larger text size, about the same middle.
  const float g = messageGrowth(e);
  engine::GameObject& card =
      w::panel(e, "ConsentCard", &panel, {70, std::max(60.0f, 320 - g / 2), 940, 1310 + g}, kNoticeCard, 56);
  engine::GameObject& badge = w::panel(e, "", &card, {350, 60, 240, 240}, kGold, 120);
  w::picture(e, "", &badge, {40, 40, 160, 160}, engine::sprites::Hand, kInk);

  w::label(e, "ConsentTitle", &card, {50, 340, 840, 100}, "Before you slap", 70, kInk, true);
  w::label(e, "ConsentMessage", &card, {70, 460, kMessageW, kMessageH + g}, kMessage, kMessageSize, kNoticeText);

  w::button(e, "AcceptConsent", &card, {70, 840 + g, 390, 150}, "Accept", kNoticeChoice)
      .addListener(engine::calls(gate, &AdSdkManager::AcceptConsent));
  w::button(e, "DeclineConsent", &card, {480, 840 + g, 390, 150}, "Decline", kNoticeChoice)
      .addListener(engine::calls(gate, &AdSdkManager::DeclineConsent));
  engine::Text* link = nullptr;
  w::button(e, "OpenPrivacyPolicy", &card, {120, 1012 + g, 700, 120}, "Read the privacy policy", kNoticeCard,
            kNoticeLink, &link)
      .addListener(engine::calls(gate, &AdSdkManager::OpenPrivacyPolicy));
  w::oneLineCaption(*link, link->fontSize);
  w::button(e, "Quit", &card, {320, 1150 + g, 300, 132}, "Quit", kNoticeQuit, kInk)
      .addListener(engine::calls(gate, &AdSdkManager::Quit));
}
}  // namespace

AdMediation& addAdMediation(engine::Engine& e) {
  for (AdMediation* f : e.findObjectsOfType<AdMediation>(true))
    if (f->gameObject().persistent() && !f->gameObject().destroying()) return *f;
  const AdsContent& c = adsContent();
  engine::GameObject& o = e.create("AdMediation");
  auto& f = o.addComponent<AdMediation>();
  f._bannerAdUnits_Android = c.banner;
  f._bannerAdUnits_IOS = c.bannerIOS;
  f.bannerPosition = c.bannerPosition;
  f.bannerSize = c.bannerSize;
  f._interstitialAdUnits_Android = c.interstitial;
  f._interstitialAdUnits_IOS = c.interstitialIOS;
  f._rewardedVideoAdUnits_Android = c.rewardedVideo;
  f._rewardedVideoAdUnits_IOS = c.rewardedVideoIOS;
  // Every later scene's callers reach this facade, so it stays for the run.
  e.dontDestroyOnLoad(o);
  return f;
}

void addConsentGate(engine::Engine& e) {
  AdMediation& facade = addAdMediation(e);
  for (AdSdkManager* m : e.findObjectsOfType<AdSdkManager>(true))
    if (!m->gameObject().destroying()) return;  // the gate of this run is up already

  const AdsContent& c = adsContent();
  engine::GameObject& root = e.create("AdSdkManager");
  auto& gate = root.addComponent<AdSdkManager>();
  gate.AutoInitializeOnStart = c.autoInitializeOnStart;
  gate.itunesAppId = c.itunesAppId;
  gate.AdUnitId = c.adUnitId;
  gate.LocationAware = c.locationAware;
  gate.AllowLegitimateInterest = c.allowLegitimateInterest;
  gate.LogLevel = c.logLevel;
  if (!c.privacyPolicyLink.empty()) gate.PrivacyPolicyLink = c.privacyPolicyLink;
  const std::uint64_t facadeId = facade.gameObject().id();
  gate.Initialized.push_back([&e, facadeId](const std::string&) {
    if (engine::GameObject* o = e.byId(facadeId))
      if (auto* f = o->getComponent<AdMediation>()) f->LoadPluginsForAdUnits();
  });
  buildPanel(e, root, gate);
  // Shown by the gate's start only when consent is missing.
  gate.consentObject->setActive(false);
}

}  // namespace scenes
