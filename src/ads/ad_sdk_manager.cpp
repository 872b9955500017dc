/*
 * Decides at start whether to ask the player for consent or to start the advertising SDK with the
 * remembered answer. The answer lives in two preferences, one for acceptance and one for decline,
 * and consentStatus mirrors the first. awake() must run before start(), because it registers the
 * manager and reads the acceptance that start() acts on. The panel's answers and the settings'
 * switch both end in Init, which hands the configured fields to the SDK.
 */
#include "ads/ad_sdk_manager.h"

#include "ads/ad_mediation.h"

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/static_state.h"
#include "engine/ui_fields.h"

AdSdkManager* AdSdkManager::Instance = nullptr;

namespace {
constexpr const char* kConsentKey = "ConsentStatus";
constexpr const char* kDeclinedKey = "NonPersonalisedAds";
const engine::StaticState::Reset kClassState([] { AdSdkManager::Instance = nullptr; });
}  // namespace

// No other manager takes over here: registration happens only in awake().
AdSdkManager::~AdSdkManager() {
  if (Instance == this) Instance = nullptr;
}

void AdSdkManager::awake() {
  if (!Instance)
    Instance = this;
  else
    engine::Log::warning(
        "AdSdkManager: another manager already exists and will start the advertising SDK; "
        "this one stays unregistered");
  // Subscribed for the manager's whole life, not just while enabled, which is why OnSdkInitialized
  // checks the enabled state itself.
  subscriptions_.add(engine(), &platform::AdSdk::sdkInitialized,
                     [this](const std::string& id) { OnSdkInitialized(id); });
  if (!gameObject().parent()) engine().dontDestroyOnLoad(gameObject());
  consentStatus = engine::Prefs::getInt(kConsentKey) == 1;
}

void AdSdkManager::start() {
  if (!consentStatus && !declined()) {
    ShowConsent();
    return;
  }
  // With a remembered decline, the SDK is told before Init starts it.
  if (!consentStatus) platform::ads(engine()).setPersonalisedAds(false);
  engine::fields::show(consentObject, false);
  // AutoInitializeOnStart governs this path alone; answering the panel calls Init whatever its
  // value.
  if (Instance != this || !AutoInitializeOnStart || platform::ads(engine()).isSdkInitialized()) return;
  Init();
}

void AdSdkManager::ShowConsent() {
  engine::fields::show(consentObject, true);
  engine().timeScale = 0;
}

void AdSdkManager::AcceptConsent() {
  // A decline of this run is taken back before the start.
  if (declined()) remember(engine(), true);
  engine().timeScale = 1;
  // Needed when there was no decline to take back, since remember() was then skipped.
  engine::Prefs::setInt(kConsentKey, 1);
  consentStatus = engine::Prefs::getInt(kConsentKey) == 1;
  engine::fields::show(consentObject, false);
  Init();
}

void AdSdkManager::DeclineConsent() {
  engine().timeScale = 1;
  remember(engine(), false);
  engine::fields::show(consentObject, false);
  Init();
}

bool AdSdkManager::declined() { return engine::Prefs::getInt(kDeclinedKey) == 1; }

// Deletes the opposite key before setting its own, so that the two answers are not both stored as
// 1.
void AdSdkManager::remember(engine::Engine& e, bool personalised) {
  if (personalised) {
    engine::Prefs::deleteKey(kDeclinedKey);
    engine::Prefs::setInt(kConsentKey, 1);
  } else {
    engine::Prefs::deleteKey(kConsentKey);
    engine::Prefs::setInt(kDeclinedKey, 1);
  }
  if (Instance) Instance->consentStatus = personalised;
  platform::ads(e).setPersonalisedAds(personalised);
}

// Without a registered manager the choice is still stored and told to the SDK, but nothing is
// started here.
void AdSdkManager::chooseAdverts(engine::Engine& e, bool personalised) {
  remember(e, personalised);
  if (Instance && !platform::ads(e).isSdkInitialized()) Instance->Init();
}

void AdSdkManager::OpenPrivacyPolicy() { engine().device().openURL(PrivacyPolicyLink); }

void AdSdkManager::Quit() { engine().quit(); }

void AdSdkManager::Init() {
  platform::SdkConfiguration config;
  config.adUnitId = AdUnitId;
  config.logLevel = LogLevel;
  config.allowLegitimateInterest = AllowLegitimateInterest;
  config.mediatedNetworks = mediatedNetworks;
  auto& sdk = platform::ads(engine());
  sdk.initializeSdk(config);
  sdk.reportApplicationOpen(itunesAppId);
  sdk.enableLocationSupport(LocationAware);
}

void AdSdkManager::OnSdkInitialized(const std::string& adUnitId) {
  if (!isActiveAndEnabled() || Initialized.empty()) return;
  auto listeners = Initialized;  // a listener may change the list
  for (auto& listener : listeners)
    if (listener) listener(adUnitId);
}

// Withdrawal is tested first because it erases both keys, which would otherwise read as NotGiven.
AdSdkManager::Consent AdSdkManager::consent(engine::Engine& e) {
  if (AdMediation::advertsWithdrawn(e)) return Consent::Withdrawn;
  if (engine::Prefs::getInt(kConsentKey) == 1) return Consent::Given;
  return declined() ? Consent::Declined : Consent::NotGiven;
}

void AdSdkManager::WithdrawConsent(engine::Engine& e) {
  engine::Prefs::deleteKey(kConsentKey);
  engine::Prefs::deleteKey(kDeclinedKey);
  if (Instance) Instance->consentStatus = false;
  AdMediation::withdrawAdverts(e);
}
