#pragma once
// The advertising SDK as it behaves in its test mode, inside the game: loads
// take a set latency of real time and are filled at a set rate; a shown
// advert is a full-screen overlay ("Advertisement") with a countdown that
// holds the game still until it closes. Every call is recorded so that tests
// and the state line can read it back.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ad_sdk.h"
#include "platform/ad_settings.h"
#include "platform/overlay_stack.h"

namespace engine {
class Engine;
class GameObject;
class Text;
class Image;
}  // namespace engine

namespace platform {

enum class AdKind { Banner, Interstitial, RewardedVideo };
const char* adKindName(AdKind kind);  // "banner", "interstitial", "rewardedVideo"

struct AdCall {
  std::string operation;  // the AdSdk method's name, e.g. "requestRewardedVideo"
  std::string adUnitId;   // empty for calls without one
  bool ignored = false;   // made before the SDK was started
};

struct AdvertOnScreen {
  AdKind kind;
  std::string adUnitId;
  double secondsLeft;
  double length;
};

class StandInAdSdk : public AdSdk {
 public:
  // Serves one run: made with its engine's services and ended with them, so
  // the engine is there for as long as the SDK is.
  StandInAdSdk(engine::Engine& engine, OverlayStack& overlays, AdSettings settings);
  ~StandInAdSdk() override;

  bool isSdkInitialized() const override { return initialized_; }
  void initializeSdk(const SdkConfiguration& config) override;
  void reportApplicationOpen(const std::string& iTunesAppId) override;
  void enableLocationSupport(bool enabled) override;
  void setPersonalisedAds(bool personalised) override;
  void loadBannerPluginsForAdUnits(const std::vector<std::string>& adUnitIds) override;
  void loadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnitIds) override;
  void loadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnitIds) override;
  void requestInterstitialAd(const std::string& adUnitId, const std::string& keywords,
                             const std::string& userDataKeywords) override;
  void showInterstitialAd(const std::string& adUnitId) override;
  void requestRewardedVideo(const std::string& adUnitId, const std::vector<MediationSetting>& mediationSettings,
                            const std::string& keywords, const std::string& userDataKeywords, double latitude,
                            double longitude, const std::string& customerId) override;
  bool hasRewardedVideo(const std::string& adUnitId) override;
  void showRewardedVideo(const std::string& adUnitId, const std::string& customData) override;
  void requestBanner(const std::string& adUnitId, BannerPosition position, MaxAdSize maxSize) override;
  void showBanner(const std::string& adUnitId, bool shown) override;
  void destroyBanner(const std::string& adUnitId) override;

  // ---- read back (tests, the state line)
  const AdSettings& settings() const { return settings_; }
  void setSettings(const AdSettings& s) { settings_ = s; }
  bool started() const { return started_; }
  const SdkConfiguration& configuration() const { return config_; }
  const std::optional<std::string>& appOpenReported() const { return appOpenId_; }
  const std::optional<bool>& locationSupport() const { return location_; }
  bool personalisedAds() const { return personalised_; }
  bool registered(AdKind kind, const std::string& adUnitId) const;
  std::vector<std::string> registeredIds(AdKind kind) const;
  bool loading(AdKind kind, const std::string& adUnitId) const;
  bool loaded(AdKind kind, const std::string& adUnitId) const;
  std::vector<std::string> loadedIds(AdKind kind) const;
  const std::vector<AdCall>& calls() const { return calls_; }
  // Calls of that operation (and for that id, when one is given) that reached a started SDK.
  int callCount(const std::string& operation, const std::string& adUnitId = {}) const;
  std::optional<AdvertOnScreen> advertOnScreen() const;
  // A banner that has loaded: where, how big, and whether it is shown.
  struct BannerState {
    BannerPosition position;
    MaxAdSize size;
    bool shown;
  };
  std::optional<BannerState> banner(const std::string& adUnitId) const;

  // Closes the advert on screen as its close control does; false when none is up.
  bool closeAdvert();

  // Called at the start of every frame: finishes the start-up and loads that
  // are due, runs the advert's countdown, then delivers queued notifications.
  void frameStart();

 private:
  struct Load {
    bool loading = false;
    bool loaded = false;
    double due = 0;
  };
  struct Banner {
    BannerPosition position = BannerPosition::BottomCenter;
    MaxAdSize size = MaxAdSize::ScreenWidthHeight50;
    bool shown = true;
    bool loaded = false;
    std::uint64_t object = 0;
  };
  struct Showing {
    AdKind kind;
    std::string adUnitId;
    double secondsLeft;
    double length;
    std::uint64_t root = 0;
    engine::Text* countdown = nullptr;
    engine::Image* progress = nullptr;
  };

  // Records the call; false when it is to be ignored (SDK not started).
  bool accept(const char* operation, const std::string& adUnitId = {});
  // False, with the SDK's own error line, for an id not registered for the kind.
  bool known(AdKind kind, const std::string& adUnitId, const char* operation);
  void registerIds(AdKind kind, const std::vector<std::string>& ids);
  void startLoad(AdKind kind, const std::string& adUnitId);
  void finishLoads(double now);
  bool nextFill();
  double now() const;

  void showAdvert(AdKind kind, const std::string& adUnitId);
  void tickAdvert(double dt);
  void endAdvert(bool playedToEnd);
  void createBannerObject(const std::string& adUnitId, Banner& b);
  void dropObject(std::uint64_t id);

  engine::Engine& engine_;
  OverlayStack& overlays_;
  AdSettings settings_;
  bool started_ = false;
  bool initialized_ = false;
  std::optional<double> initDue_;
  SdkConfiguration config_;
  std::optional<std::string> appOpenId_;
  std::optional<bool> location_;
  bool personalised_ = true;
  std::map<AdKind, std::set<std::string>> registered_;
  std::map<std::pair<AdKind, std::string>, Load> loads_;
  std::map<std::string, Banner> banners_;
  std::optional<Showing> showing_;
  double fillCredit_ = 0;
  std::vector<AdCall> calls_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace platform
