#pragma once
// The game's single door to the advertising SDK. Callers ask it whether a
// rewarded video is ready and to show one or an interstitial; it keeps one
// interstitial and one rewarded video requested and logs every notification
// it hears. It pays nothing: callers pay in their own rewarded-video-shown
// handlers.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "platform/ad_sdk.h"
#include "platform/services.h"

class AdMediation : public engine::Component {
 public:
  AdMediation();
  ~AdMediation() override;

  // The facade every caller uses: the last one created. When that one is
  // destroyed, the one of its run created before it (if still alive) takes over.
  static AdMediation* Instance;

  std::vector<std::string> _bannerAdUnits_Android;
  std::vector<std::string> _bannerAdUnits_IOS;  // kept for the iOS build; read by nothing
  platform::BannerPosition bannerPosition = platform::BannerPosition::BottomCenter;
  platform::MaxAdSize bannerSize = platform::MaxAdSize::ScreenWidthHeight50;
  std::vector<std::string> _interstitialAdUnits_Android;
  std::vector<std::string> _interstitialAdUnits_IOS;
  std::vector<std::string> _rewardedVideoAdUnits_Android;
  std::vector<std::string> _rewardedVideoAdUnits_IOS;

  // Registers every id of each non-empty list, then requests an interstitial and a rewarded video.
  void LoadPluginsForAdUnits();
  void RequestInterstitial();
  // Shows the interstitial (if one is loaded) and at once requests the next.
  void ShowInterstitial();
  void RequestRewardedAd();
  // True when a video can be shown now; otherwise requests one and answers false.
  bool IsRewardedVideoReady();
  // Plays a video when one is ready; returns at once.
  void ShowRewardedAd();
  void RequestBanner();
  void ShowBanner(bool status);
  void DestroyBanner(bool status);

  void onEnable() override;
  void onDisable() override;

  // Once the player has withdrawn the advertising consent, no facade shows
  // or asks for an advert again in this run: a rewarded video is never
  // ready, interstitials and banners stay away, and the banner on screen goes.
  static void withdrawAdverts(engine::Engine& engine);
  static bool advertsWithdrawn(engine::Engine& engine);

  void attached() override;

 private:
  bool withdrawn();
  void OnInterstitialLoadedEvent(const std::string& adUnitId);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error);
  void OnInterstitialDismissedEvent(const std::string& adUnitId);
  void OnRewardedVideoLoaded(const std::string& adUnitId);
  void OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoShown(const std::string& adUnitId);

  // The list's first id, or nothing (with a warning naming the operation) when the list is empty.
  const std::string* firstId(const std::vector<std::string>& list, const char* operation) const;

  platform::AdSubscriptions subscriptions_;
};
