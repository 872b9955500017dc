#pragma once
// The advertising mediation SDK as the game sees it: start-up, plug-ins per
// ad unit id, interstitials, rewarded videos, banners and their notifications.
// Notifications always arrive on the main thread between frames, never from
// inside the call that caused them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/signal.h"

namespace platform {

// The SDK's own log level.
enum class AdLogLevel : std::int32_t { Debug = 20, Info = 30, None = 70 };

// Where a banner is anchored on screen.
enum class BannerPosition : std::int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  BottomLeft = 4,
  BottomCenter = 5,
  BottomRight = 6,
};

// The largest banner size requested (width x height in points).
enum class MaxAdSize : std::int32_t {
  Width300Height50 = 0,
  Width300Height250 = 1,
  Width320Height50 = 2,
  Width336Height280 = 3,
  Width468Height60 = 4,
  Width728Height90 = 5,
  Width970Height90 = 6,
  Width970Height250 = 7,
  ScreenWidthHeight50 = 8,
  ScreenWidthHeight90 = 9,
  ScreenWidthHeight250 = 10,
  ScreenWidthHeight280 = 11,
};

// Latitude and longitude meaning "no location given".
inline constexpr double kNoLocation = 99999.0;

// Settings of one mediated ad network.
struct MediatedNetwork {
  std::string name;
  std::map<std::string, std::string> settings;
};

struct SdkConfiguration {
  std::string adUnitId;  // any one of the app's ad unit ids
  AdLogLevel logLevel = AdLogLevel::Info;
  bool allowLegitimateInterest = false;
  std::vector<MediatedNetwork> mediatedNetworks;
};

// Extra settings for one network of a rewarded-video request.
struct MediationSetting {
  std::string network;
  std::map<std::string, std::string> values;
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;

  // True once a start has completed in this run of the app.
  virtual bool isSdkInitialized() const = 0;
  // Completes a moment later with sdkInitialized. Until it is called every other call is ignored.
  virtual void initializeSdk(const SdkConfiguration& config) = 0;
  virtual void reportApplicationOpen(const std::string& iTunesAppId) = 0;
  virtual void enableLocationSupport(bool enabled) = 0;
  // Personalised adverts (chosen with the device's advertising identifier) or
  // non-personalised ones only, for every request from now on. May be told
  // before the start; until told, adverts are personalised.
  virtual void setPersonalisedAds(bool personalised) = 0;

  // An id must be registered for its kind before it is requested, shown or asked about.
  virtual void loadBannerPluginsForAdUnits(const std::vector<std::string>& adUnitIds) = 0;
  virtual void loadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnitIds) = 0;
  virtual void loadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnitIds) = 0;

  // Starts loading; the outcome arrives as interstitialLoaded or interstitialFailed.
  virtual void requestInterstitialAd(const std::string& adUnitId, const std::string& keywords,
                                     const std::string& userDataKeywords) = 0;
  // Shows the loaded interstitial; nothing when none is loaded. interstitialDismissed follows its close.
  virtual void showInterstitialAd(const std::string& adUnitId) = 0;

  // Starts loading; repeated requests are harmless. The outcome arrives as
  // rewardedVideoLoaded or rewardedVideoFailed.
  virtual void requestRewardedVideo(const std::string& adUnitId, const std::vector<MediationSetting>& mediationSettings,
                                    const std::string& keywords, const std::string& userDataKeywords, double latitude,
                                    double longitude, const std::string& customerId) = 0;
  // True when a loaded video can be shown now.
  virtual bool hasRewardedVideo(const std::string& adUnitId) = 0;
  // Plays the video; rewardedVideoShown arrives once it has played to its end.
  virtual void showRewardedVideo(const std::string& adUnitId, const std::string& customData) = 0;

  virtual void requestBanner(const std::string& adUnitId, BannerPosition position, MaxAdSize maxSize) = 0;
  virtual void showBanner(const std::string& adUnitId, bool shown) = 0;
  virtual void destroyBanner(const std::string& adUnitId) = 0;

  // Notifications: the ad unit id, and the error text for failures.
  Signal<const std::string&> sdkInitialized;
  Signal<const std::string&> interstitialLoaded;
  Signal<const std::string&, const std::string&> interstitialFailed;
  Signal<const std::string&> interstitialDismissed;
  Signal<const std::string&> rewardedVideoLoaded;
  Signal<const std::string&, const std::string&> rewardedVideoFailed;
  Signal<const std::string&> rewardedVideoShown;
};

}  // namespace platform
