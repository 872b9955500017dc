/*
 * Passes advert requests on to the platform's advertising SDK, naming the first id of the matching
 * list. Requests, shows and readiness checks first ask whether adverts are withdrawn for the run,
 * then fetch the id, so an empty list ends in a warning instead of an SDK call. The facades of one
 * run share an AdvertRun, which holds that flag and the order of succession for Instance. The
 * SDK's answers arrive through subscriptions held from onEnable to onDisable and are only logged.
 */
#include "ads/ad_mediation.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/run_objects.h"
#include "engine/static_state.h"

AdMediation* AdMediation::Instance = nullptr;
namespace {
// Instance is static and so outlives a single run; clearing it keeps a later run from reaching a
// facade of an earlier one.
const engine::StaticState::Reset kClassState([] { AdMediation::Instance = nullptr; });
}  // namespace

namespace {
// What the facades of one run share: those alive, oldest first (when the one
// in use goes, the one before it takes over), and whether the player has
// withdrawn the consent in this run.
struct AdvertRun {
  std::vector<AdMediation*> live;
  bool withdrawn = false;
};
AdvertRun& advertRun(engine::Engine& e) { return e.runObjects().get<AdvertRun>(); }
}  // namespace

AdMediation::AdMediation() { Instance = this; }

void AdMediation::attached() { advertRun(engine()).live.push_back(this); }

// Leaves the list first, so that back() cannot pick the facade being destroyed. With A, B and C
// created in that order, destroying B leaves C in use, and destroying C then hands over to A.
// Without a list or another live facade, Instance becomes null.
AdMediation::~AdMediation() {
  AdvertRun* run = engine().runObjects().find<AdvertRun>();
  if (run) run->live.erase(std::remove(run->live.begin(), run->live.end(), this), run->live.end());
  if (Instance == this) Instance = run && !run->live.empty() ? run->live.back() : nullptr;
}

void AdMediation::withdrawAdverts(engine::Engine& e) {
  AdvertRun& run = advertRun(e);
  if (run.withdrawn) return;
  // Tests the list directly rather than through firstId, since having no banner is no cause for a
  // warning here. The front id is the one RequestBanner and ShowBanner use.
  if (Instance && !Instance->_bannerAdUnits_Android.empty())
    platform::ads(Instance->engine()).destroyBanner(Instance->_bannerAdUnits_Android.front());
  run.withdrawn = true;
}

bool AdMediation::advertsWithdrawn(engine::Engine& e) { return advertRun(e).withdrawn; }
bool AdMediation::withdrawn() { return advertsWithdrawn(engine()); }

// The answer points into the list itself, so it holds only until that list is changed; callers use
// it at once.
const std::string* AdMediation::firstId(const std::vector<std::string>& list, const char* operation) const {
  if (!list.empty()) return &list.front();
  engine::Log::warning(std::string("AdMediation: ") + operation + " skipped, no ad unit id is set for it");
  return nullptr;
}

// Registers the ids before the two requests that rely on them. After a withdrawal the lists are
// still registered, but both requests return without asking.
void AdMediation::LoadPluginsForAdUnits() {
  auto& sdk = platform::ads(engine());
  if (!_bannerAdUnits_Android.empty()) sdk.loadBannerPluginsForAdUnits(_bannerAdUnits_Android);
  if (!_interstitialAdUnits_Android.empty()) sdk.loadInterstitialPluginsForAdUnits(_interstitialAdUnits_Android);
  if (!_rewardedVideoAdUnits_Android.empty()) sdk.loadRewardedVideoPluginsForAdUnits(_rewardedVideoAdUnits_Android);
  RequestInterstitial();
  RequestRewardedAd();
}

void AdMediation::RequestInterstitial() {
  if (withdrawn()) return;
  if (const std::string* id = firstId(_interstitialAdUnits_Android, "RequestInterstitial"))
    platform::ads(engine()).requestInterstitialAd(*id, "", "");
}

void AdMediation::ShowInterstitial() {
  if (withdrawn()) return;
  const std::string* id = firstId(_interstitialAdUnits_Android, "ShowInterstitial");
  // Returning here also spares a second warning from RequestInterstitial below.
  if (!id) return;
  platform::ads(engine()).showInterstitialAd(*id);
  RequestInterstitial();
}

void AdMediation::RequestRewardedAd() {
  if (withdrawn()) return;
  if (const std::string* id = firstId(_rewardedVideoAdUnits_Android, "RequestRewardedAd"))
    platform::ads(engine()).requestRewardedVideo(*id, {}, "", "", platform::kNoLocation, platform::kNoLocation, "");
}

// Asking has a side effect: each call that finds no video sends a request, so three polls before
// one loads send three. The answer stays false for that call; only a later one can see the loaded
// video.
bool AdMediation::IsRewardedVideoReady() {
  if (withdrawn()) return false;
  const std::string* id = firstId(_rewardedVideoAdUnits_Android, "IsRewardedVideoReady");
  if (!id) return false;
  if (platform::ads(engine()).hasRewardedVideo(*id)) return true;
  RequestRewardedAd();
  return false;
}

void AdMediation::ShowRewardedAd() {
  if (withdrawn()) return;
  if (_rewardedVideoAdUnits_Android.empty()) {
    // Called only for its warning, which then names ShowRewardedAd; the readiness check would have
    // named itself.
    firstId(_rewardedVideoAdUnits_Android, "ShowRewardedAd");
    return;
  }
  if (IsRewardedVideoReady()) platform::ads(engine()).showRewardedVideo(_rewardedVideoAdUnits_Android.front(), "");
}

void AdMediation::RequestBanner() {
  if (withdrawn()) return;
  if (const std::string* id = firstId(_bannerAdUnits_Android, "RequestBanner"))
    platform::ads(engine()).requestBanner(*id, bannerPosition, bannerSize);
}

void AdMediation::ShowBanner(bool status) {
  if (withdrawn()) return;
  if (const std::string* id = firstId(_bannerAdUnits_Android, "ShowBanner"))
    platform::ads(engine()).showBanner(*id, status);
}

// Has no withdrawal check, unlike the other banner calls, so a banner can still be removed
// afterwards.
void AdMediation::DestroyBanner(bool status) {
  (void)status;  // showing or hiding makes no difference to removing it
  if (const std::string* id = firstId(_bannerAdUnits_Android, "DestroyBanner"))
    platform::ads(engine()).destroyBanner(*id);
}

void AdMediation::onEnable() {
  using platform::AdSdk;
  subscriptions_.add(engine(), &AdSdk::interstitialLoaded,
                     [this](const std::string& id) { OnInterstitialLoadedEvent(id); });
  subscriptions_.add(engine(), &AdSdk::interstitialFailed,
                     [this](const std::string& id, const std::string& error) { OnInterstitialFailedEvent(id, error); });
  subscriptions_.add(engine(), &AdSdk::interstitialDismissed,
                     [this](const std::string& id) { OnInterstitialDismissedEvent(id); });
  subscriptions_.add(engine(), &AdSdk::rewardedVideoLoaded,
                     [this](const std::string& id) { OnRewardedVideoLoaded(id); });
  subscriptions_.add(engine(), &AdSdk::rewardedVideoFailed,
                     [this](const std::string& id, const std::string& error) { OnRewardedVideoFailed(id, error); });
  subscriptions_.add(engine(), &AdSdk::rewardedVideoShown, [this](const std::string& id) { OnRewardedVideoShown(id); });
}

void AdMediation::onDisable() { subscriptions_.clear(); }

void AdMediation::OnInterstitialLoadedEvent(const std::string& adUnitId) {
  engine::Log::info("OnInterstitialLoadedEvent " + adUnitId);
}

// Sends no new request; after a failure the next one comes from ShowInterstitial or a direct
// RequestInterstitial.
void AdMediation::OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error) {
  engine::Log::info("OnInterstitialFailedEvent " + error + " " + adUnitId);
}

void AdMediation::OnInterstitialDismissedEvent(const std::string& adUnitId) {
  engine::Log::info("OnInterstitialDismissedEvent " + adUnitId);
}

void AdMediation::OnRewardedVideoLoaded(const std::string& adUnitId) {
  engine::Log::info("OnRewardedVideoLoaded " + adUnitId);
}

void AdMediation::OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error) {
  (void)error;  // only the id is logged
  engine::Log::info("OnRewardedVideoFailed " + adUnitId);
}

void AdMediation::OnRewardedVideoShown(const std::string& adUnitId) {
  engine::Log::info("OnRewardedVideoShown " + adUnitId);
}
