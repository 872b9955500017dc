/*
 * Plays the advertising SDK inside the game, timed by the engine's unscaled clock. Calls are
 * logged, and apart from the start itself and the personalisation choice they are refused until
 * initializeSdk has been called. A request only notes a due time in loads_; frameStart later
 * completes what is due, counts down the advert on screen and delivers the queued notifications,
 * so no signal fires inside the call that caused it. One full-screen advert at a time lives in
 * showing_, with the engine frozen and its audio held meanwhile. Banners are kept apart in
 * banners_, and scene objects are remembered by id.
 */
#include "platform/ad_sdk_standin.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recent_records.h"
#include "engine/ui.h"
#include "platform/advert_overlay.h"
#include "platform/overlay_stack.h"

namespace platform {

// A value cast from outside the enum falls past the switch and gives "?".
const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::RewardedVideo: return "rewardedVideo";
  }
  return "?";
}

namespace {
const char* kindWords(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::RewardedVideo: return "rewarded video";
  }
  return "?";
}
constexpr const char* kNoFill = "No fill";
}  // namespace

StandInAdSdk::StandInAdSdk(engine::Engine& engine, OverlayStack& overlays, AdSettings settings)
    : engine_(engine), overlays_(overlays), settings_(settings) {}

// An advert cut off here sends no notification. The freeze and the audio hold are lifted by hand
// because endAdvert, which normally does it, is not run.
StandInAdSdk::~StandInAdSdk() {
  if (showing_) {
    engine_.frozen = false;
    engine_.audio().hold(false);
  }
  if (showing_) dropObject(showing_->root);
  for (auto& [id, b] : banners_) dropObject(b.object);
}

double StandInAdSdk::now() const { return engine_.unscaledTime(); }

// Logs before deciding, so a call made too early is still on record, marked ignored. The test is
// started_, not initialized_: calls are accepted from initializeSdk on, even while the start-up
// wait is running.
bool StandInAdSdk::accept(const char* operation, const std::string& adUnitId) {
  engine::appendRecord(calls_, {operation, adUnitId, !started_});
  return started_;
}

// Callers test accept first, so a call before the start is recorded but gives no error line. An id
// registered for one kind stays unknown for the others.
bool StandInAdSdk::known(AdKind kind, const std::string& adUnitId, const char* operation) {
  if (registered(kind, adUnitId)) return true;
  engine::Log::error(std::string("Ads SDK: ad unit \"") + adUnitId + "\" is not set up for " + kindWords(kind) +
                     " adverts (load its plug-in first); " + operation + " ignored");
  return false;
}

// An empty adUnitId counts the operation for every id. Calls turned down by known count too,
// because accept had already logged them as not ignored.
int StandInAdSdk::callCount(const std::string& operation, const std::string& adUnitId) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AdCall& c) {
    return !c.ignored && c.operation == operation && (adUnitId.empty() || c.adUnitId == adUnitId);
  }));
}

// ---------------------------------------------------------------- start-up

void StandInAdSdk::initializeSdk(const SdkConfiguration& config) {
  // Logged directly, as accept would mark the very call that starts the SDK as ignored.
  engine::appendRecord(calls_, {"initializeSdk", config.adUnitId, false});
  if (started_) return;  // one start per run of the app
  started_ = true;
  config_ = config;
  // isSdkInitialized stays false until the first frameStart at or after this time: with
  // startSeconds 0.5 and a call at 10.0, that is the first frame from 10.5 on.
  initDue_ = now() + settings_.startSeconds;
}

void StandInAdSdk::reportApplicationOpen(const std::string& iTunesAppId) {
  if (accept("reportApplicationOpen")) appOpenId_ = iTunesAppId;
}

void StandInAdSdk::enableLocationSupport(bool enabled) {
  if (accept("enableLocationSupport")) location_ = enabled;
}

// Heard before the start too: the choice is the player's, made on the consent panel.
void StandInAdSdk::setPersonalisedAds(bool personalised) {
  // Does not go through accept, which would refuse the choice before the start.
  engine::appendRecord(calls_, {"setPersonalisedAds", "", false});
  personalised_ = personalised;
}

// ---------------------------------------------------------------- plug-ins

void StandInAdSdk::registerIds(AdKind kind, const std::vector<std::string>& ids) {
  // Ids add up over repeated calls, the set dropping duplicates, and are not taken out again.
  for (const auto& id : ids)
    if (!id.empty()) registered_[kind].insert(id);
}

void StandInAdSdk::loadBannerPluginsForAdUnits(const std::vector<std::string>& ids) {
  if (accept("loadBannerPluginsForAdUnits")) registerIds(AdKind::Banner, ids);
}
void StandInAdSdk::loadInterstitialPluginsForAdUnits(const std::vector<std::string>& ids) {
  if (accept("loadInterstitialPluginsForAdUnits")) registerIds(AdKind::Interstitial, ids);
}
void StandInAdSdk::loadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& ids) {
  if (accept("loadRewardedVideoPluginsForAdUnits")) registerIds(AdKind::RewardedVideo, ids);
}

bool StandInAdSdk::registered(AdKind kind, const std::string& id) const {
  auto it = registered_.find(kind);
  return it != registered_.end() && it->second.count(id) > 0;
}

std::vector<std::string> StandInAdSdk::registeredIds(AdKind kind) const {
  auto it = registered_.find(kind);
  if (it == registered_.end()) return {};
  return {it->second.begin(), it->second.end()};
}

// ---------------------------------------------------------------- loading

void StandInAdSdk::startLoad(AdKind kind, const std::string& id) {
  // A repeated request keeps the first due time: with a latency of 1.0, requests at 10.0 and 10.4
  // both end at 11.0. After a load without a fill both flags are false, so the next request starts
  // a new wait.
  Load& l = loads_[{kind, id}];
  if (l.loading || l.loaded) return;  // already on its way or ready
  l.loading = true;
  l.due = now() + settings_.loadLatency;
}

// Each finished load adds the rate to a running credit, and a fill costs 1. At a rate of 0.3 the
// credit goes 0.3, 0.6, 0.9, 1.2, so the fourth load is filled and 0.2 carries over; the seventh
// and tenth follow.
bool StandInAdSdk::nextFill() {
  // Spreads fills evenly at the set rate, without touching the game's random numbers.
  fillCredit_ += std::clamp(settings_.fillRate, 0.0, 1.0);
  // The tolerance absorbs rounding: ten additions of 0.1 come out just below 1.0 and must still
  // count as a fill.
  if (fillCredit_ >= 1.0 - 1e-9) {
    fillCredit_ -= 1.0;
    return true;
  }
  return false;
}

void StandInAdSdk::finishLoads(double t) {
  std::vector<std::pair<std::pair<AdKind, std::string>, double>> due;
  for (auto& [key, l] : loads_)
    if (l.loading && l.due <= t) due.push_back({key, l.due});
  // The map runs by kind and id, but fills and notifications must follow due time. At a rate of
  // 0.5 with no credit, a video due at 3.0 and an interstitial due at 3.1 that end in one frame
  // give the video no fill and the interstitial a fill; map order would swap them. Equal times
  // keep map order.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  for (auto& [key, when] : due) {
    (void)when;
    // Named copies rather than a structured binding: the browser build's
    // compiler cannot capture bindings in the lambdas below.
    const AdKind kind = key.first;
    // Captured by value below, since the queued calls run after this list is gone.
    const std::string id = key.second;
    Load& l = loads_[key];
    l.loading = false;
    // Asked exactly once per finished load, banners included, because every call moves the credit
    // that all kinds share.
    const bool filled = nextFill();
    l.loaded = filled;
    switch (kind) {
      case AdKind::Interstitial:
        if (filled)
          queue_.push_back([this, id] { interstitialLoaded.emit(id); });
        else
          queue_.push_back([this, id] { interstitialFailed.emit(id, kNoFill); });
        break;
      case AdKind::RewardedVideo:
        if (filled)
          queue_.push_back([this, id] { rewardedVideoLoaded.emit(id); });
        else
          queue_.push_back([this, id] { rewardedVideoFailed.emit(id, kNoFill); });
        break;
      case AdKind::Banner: {
        auto it = banners_.find(id);
        if (it == banners_.end()) break;  // destroyed while loading
        if (filled) {
          it->second.loaded = true;
          createBannerObject(id, it->second);
        } else {
          // Banners have no notification of their own, so a miss is only logged; another
          // requestBanner is needed to try again.
          engine::Log::info("Ads SDK: no banner for " + id + " (" + kNoFill + ")");
        }
        break;
      }
    }
  }
}

bool StandInAdSdk::loading(AdKind kind, const std::string& id) const {
  auto it = loads_.find({kind, id});
  return it != loads_.end() && it->second.loading;
}

bool StandInAdSdk::loaded(AdKind kind, const std::string& id) const {
  auto it = loads_.find({kind, id});
  return it != loads_.end() && it->second.loaded;
}

std::vector<std::string> StandInAdSdk::loadedIds(AdKind kind) const {
  std::vector<std::string> out;
  for (auto& [key, l] : loads_)
    if (key.first == kind && l.loaded) out.push_back(key.second);
  return out;
}

// ---------------------------------------------------------------- interstitials and videos

void StandInAdSdk::requestInterstitialAd(const std::string& id, const std::string& keywords,
                                         const std::string& userDataKeywords) {
  (void)keywords;
  (void)userDataKeywords;
  if (!accept("requestInterstitialAd", id) || !known(AdKind::Interstitial, id, "requestInterstitialAd")) return;
  startLoad(AdKind::Interstitial, id);
}

void StandInAdSdk::showInterstitialAd(const std::string& id) {
  if (!accept("showInterstitialAd", id) || !known(AdKind::Interstitial, id, "showInterstitialAd")) return;
  // While another advert is up the loaded one is kept for a later call.
  if (!loaded(AdKind::Interstitial, id) || showing_) return;
  // One load pays for one showing. Were the flag left set, startLoad would also refuse the next
  // request.
  loads_[{AdKind::Interstitial, id}].loaded = false;
  showAdvert(AdKind::Interstitial, id);
}

void StandInAdSdk::requestRewardedVideo(const std::string& id, const std::vector<MediationSetting>& mediationSettings,
                                        const std::string& keywords, const std::string& userDataKeywords,
                                        double latitude, double longitude, const std::string& customerId) {
  (void)mediationSettings;
  (void)keywords;
  (void)userDataKeywords;
  (void)latitude;
  (void)longitude;
  (void)customerId;
  if (!accept("requestRewardedVideo", id) || !known(AdKind::RewardedVideo, id, "requestRewardedVideo")) return;
  startLoad(AdKind::RewardedVideo, id);
}

bool StandInAdSdk::hasRewardedVideo(const std::string& id) {
  if (!accept("hasRewardedVideo", id) || !known(AdKind::RewardedVideo, id, "hasRewardedVideo")) return false;
  // Also false while any advert is on screen, since showRewardedVideo would do nothing then.
  return loaded(AdKind::RewardedVideo, id) && !showing_;
}

void StandInAdSdk::showRewardedVideo(const std::string& id, const std::string& customData) {
  (void)customData;
  if (!accept("showRewardedVideo", id) || !known(AdKind::RewardedVideo, id, "showRewardedVideo")) return;
  if (!loaded(AdKind::RewardedVideo, id) || showing_) return;
  loads_[{AdKind::RewardedVideo, id}].loaded = false;
  showAdvert(AdKind::RewardedVideo, id);
}

// ---------------------------------------------------------------- the advert on screen

std::optional<AdvertOnScreen> StandInAdSdk::advertOnScreen() const {
  if (!showing_) return std::nullopt;
  return AdvertOnScreen{showing_->kind, showing_->adUnitId, showing_->secondsLeft, showing_->length};
}

void StandInAdSdk::showAdvert(AdKind kind, const std::string& id) {
  const double length = kind == AdKind::RewardedVideo ? settings_.videoSeconds : settings_.interstitialSeconds;
  // The two lengths are the time left and the total. The root id stays 0 until the overlay has
  // been built.
  showing_ = Showing{kind, id, length, length};
  // The advert covers the app as another screen would: the game holds still
  // and falls silent, and only the advert takes touches.
  engine_.audio().hold(true);
  engine_.frozen = true;
  AdvertOverlay parts = buildAdvertOverlay(engine_, kind == AdKind::RewardedVideo, length, [this] { closeAdvert(); });
  showing_->root = parts.root->id();
  showing_->countdown = parts.countdown;
  showing_->progress = parts.progress;
  overlays_.push(*parts.root);
}

// Needs an advert on screen; frameStart checks that. endAdvert clears showing_, so nothing may
// read it after that call.
void StandInAdSdk::tickAdvert(double dt) {
  showing_->secondsLeft = std::max(0.0, showing_->secondsLeft - dt);
  if (showing_->secondsLeft <= 1e-9) {
    endAdvert(true);
    return;
  }
  // The countdown and progress pointers belong to the overlay, so they are used only while its
  // root can still be found.
  if (showing_->root && engine_.byId(showing_->root))
    updateAdvertOverlay(showing_->kind == AdKind::RewardedVideo, showing_->secondsLeft, showing_->length,
                        showing_->countdown, showing_->progress);
}

bool StandInAdSdk::closeAdvert() {
  if (!showing_) return false;
  // A video closed with 5 of 30 seconds left counts as not played to its end; an interstitial is
  // reported as dismissed either way.
  endAdvert(showing_->secondsLeft <= 1e-9);
  return true;
}

void StandInAdSdk::endAdvert(bool playedToEnd) {
  // Copied because the reset below destroys the original while its id, kind and root are still
  // needed.
  Showing s = *showing_;
  showing_.reset();
  dropObject(s.root);
  engine_.frozen = false;
  engine_.audio().hold(false);
  const std::string id = s.adUnitId;
  if (s.kind == AdKind::Interstitial)
    queue_.push_back([this, id] { interstitialDismissed.emit(id); });
  else if (playedToEnd)
    queue_.push_back([this, id] { rewardedVideoShown.emit(id); });
  // A video closed before its end earns nothing and reports nothing.
}

// An id of 0 means no object was made, and an id that no longer finds one is passed over. The
// overlay stack lets go of the object before it is destroyed.
void StandInAdSdk::dropObject(std::uint64_t id) {
  if (!id) return;
  if (engine::GameObject* o = engine_.byId(id)) {
    overlays_.remove(*o);
    engine_.destroy(o);
  }
}

// ---------------------------------------------------------------- banners

void StandInAdSdk::requestBanner(const std::string& id, BannerPosition position, MaxAdSize maxSize) {
  if (!accept("requestBanner", id) || !known(AdKind::Banner, id, "requestBanner")) return;
  // A known banner keeps its entry, so one hidden by showBanner stays hidden when it is requested
  // again.
  Banner& b = banners_[id];
  b.position = position;
  b.size = maxSize;
  // A banner already loaded is rebuilt at once with the new position and size, without a new load
  // or fill. The old object goes first, as its id is about to be overwritten.
  if (b.loaded) {
    dropObject(b.object);
    createBannerObject(id, b);
    return;
  }
  // Dropping the old entry makes a request repeated during loading start its wait afresh, where
  // startLoad alone would keep the earlier due time.
  loads_.erase({AdKind::Banner, id});
  startLoad(AdKind::Banner, id);
}

void StandInAdSdk::showBanner(const std::string& id, bool shown) {
  if (!accept("showBanner", id) || !known(AdKind::Banner, id, "showBanner")) return;
  auto it = banners_.find(id);
  if (it == banners_.end()) return;
  // Kept even before the banner has loaded; createBannerObject applies it when the object is made.
  it->second.shown = shown;
  if (engine::GameObject* o = engine_.byId(it->second.object)) o->setActive(shown);
}

void StandInAdSdk::destroyBanner(const std::string& id) {
  if (!accept("destroyBanner", id) || !known(AdKind::Banner, id, "destroyBanner")) return;
  auto it = banners_.find(id);
  if (it == banners_.end()) return;
  dropObject(it->second.object);
  banners_.erase(it);
  // Without this a pending load would still run to its end and use up fill credit for a banner
  // that is gone.
  loads_.erase({AdKind::Banner, id});
}

std::optional<StandInAdSdk::BannerState> StandInAdSdk::banner(const std::string& id) const {
  auto it = banners_.find(id);
  if (it == banners_.end() || !it->second.loaded) return std::nullopt;
  return BannerState{it->second.position, it->second.size, it->second.shown};
}

void StandInAdSdk::createBannerObject(const std::string& id, Banner& b) {
  (void)id;
  engine::GameObject& o = buildBannerOverlay(engine_, b.position, b.size);
  o.setActive(b.shown);
  b.object = o.id();
}

// ---------------------------------------------------------------- the frame

void StandInAdSdk::frameStart() {
  const double t = now();
  // Handled before the loads, so sdkInitialized is delivered ahead of any load that ends in the
  // same frame.
  if (initDue_ && t >= *initDue_) {
    initDue_.reset();
    initialized_ = true;
    const std::string id = config_.adUnitId;
    queue_.push_back([this, id] { sdkInitialized.emit(id); });
  }
  finishLoads(t);
  // Runs before delivery, so an advert opened by a handler below keeps its full length until the
  // next frame.
  if (showing_) tickAdvert(engine_.unscaledDeltaTime());
  // Handlers may call the SDK again; what they cause waits for the next frame.
  auto now = std::move(queue_);
  // Handlers append to this emptied queue, not to the list being walked, which growth could
  // otherwise move in memory.
  queue_.clear();
  for (auto& deliver : now) deliver();
}

}  // namespace platform
