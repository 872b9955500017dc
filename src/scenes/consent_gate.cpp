/*
 * Builds the two objects the adverts depend on, the advert facade and the consent gate, and fills
 * both from the loaded ads content. addConsentGate makes sure of the facade first, then stops if a
 * gate already exists, so repeated calls add nothing. A callback joins the two: once the gate
 * reports the SDK initialised, the facade loads its ad units. The consent panel is built hidden
 * below the gate's object, and its buttons call the gate's methods.
 */
#include "scenes/consent_gate.h"

#include "ads/ad_mediation.h"
#include "ads/ad_sdk_manager.h"
#include "engine/art.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "engine/ui_calls.h"
#include "engine/widgets.h"
#include "scenes/ads_content.h"

namespace scenes {
namespace {
using engine::Color;
namespace w = engine::widgets;

const Color kDim{0.02f, 0.03f, 0.08f, 0.82f};
const Color kCard{0.99f, 0.97f, 0.93f, 1};
const Color kInk{0.13f, 0.12f, 0.2f, 1};
const Color kSoft{0.36f, 0.36f, 0.45f, 1};
// Accepting and declining look alike: the same size, colour and place in the row.
const Color kChoice{0.16f, 0.36f, 0.78f, 1};
const Color kLink{0.16f, 0.42f, 0.9f, 1};
const Color kQuit{0.86f, 0.86f, 0.9f, 1};
const Color kBadge{1.0f, 0.78f, 0.2f, 1};

// Positions are relative to the parent and centred by hand in the card's width of 940. In the
// choice row Accept runs from 70 to 460 and Decline from 480 to 870, which leaves 70 free on
// either side, so a change to one button needs the matching change to the other.
void buildPanel(engine::Engine& e, engine::GameObject& manager, AdSdkManager& gate) {
  // Covers the whole screen and catches every touch meant for the scene below.
  engine::GameObject& panel =
      w::panel(e, "consentObject", &manager, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, kDim);
  panel.listed = true;
  // addConsentGate hides the panel through this pointer, so it must be set before buildPanel
  // returns.
  gate.consentObject = &panel;

  engine::GameObject& card = w::panel(e, "", &panel, {70, 320, 940, 1310}, kCard, 56);
  engine::GameObject& badge = w::panel(e, "", &card, {350, 60, 240, 240}, kBadge, 120);
  w::picture(e, "", &badge, {40, 40, 160, 160}, engine::sprites::Hand, kInk);

  w::label(e, "ConsentTitle", &card, {50, 340, 840, 100}, "Before you slap", 70, kInk, true);
  w::label(e, "ConsentMessage", &card, {70, 460, 800, 340},
           "Slap Duel is free because it shows adverts. May our partners use your device's advertising "
           "identifier to choose them and count how they do? Decline, and the adverts are not "
           "personalised. You can change this in Settings.",
           40, kSoft);

  w::button(e, "AcceptConsent", &card, {70, 840, 390, 150}, "Accept", kChoice)
      .addListener(engine::calls(gate, &AdSdkManager::AcceptConsent));
  w::button(e, "DeclineConsent", &card, {480, 840, 390, 150}, "Decline", kChoice)
      .addListener(engine::calls(gate, &AdSdkManager::DeclineConsent));
  w::button(e, "OpenPrivacyPolicy", &card, {120, 1012, 700, 120}, "Read the privacy policy", kCard, kLink)
      .addListener(engine::calls(gate, &AdSdkManager::OpenPrivacyPolicy));
  w::button(e, "Quit", &card, {320, 1150, 300, 132}, "Quit", kQuit, kInk)
      .addListener(engine::calls(gate, &AdSdkManager::Quit));
}
}  // namespace

AdMediation& addAdMediation(engine::Engine& e) {
  // Only a facade that outlives scene changes and is not being destroyed counts; a dying one would
  // leave the caller with a reference to an object about to go.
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
  // An empty link, as in the default content used when the file is broken, leaves the gate's own
  // value in place.
  if (!c.privacyPolicyLink.empty()) gate.PrivacyPolicyLink = c.privacyPolicyLink;
  // The callback keeps the facade's id and looks the object up when it fires, since a captured
  // reference would dangle if the facade were destroyed before the SDK had started.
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
