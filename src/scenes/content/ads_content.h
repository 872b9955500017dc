#pragma once
// The advertising content of the game (content/ads.json): how the stand-in
// SDK behaves, the ad unit ids of the facade and the consent gate's settings.
#include <string>
#include <vector>

#include "platform/ad_sdk.h"
#include "platform/ad_settings.h"

namespace scenes {

struct AdsContent {
  platform::AdSettings sdk;
  std::vector<std::string> banner, interstitial, rewardedVideo;
  std::vector<std::string> bannerIOS, interstitialIOS, rewardedVideoIOS;
  platform::BannerPosition bannerPosition = platform::BannerPosition::BottomCenter;
  platform::MaxAdSize bannerSize = platform::MaxAdSize::ScreenWidthHeight50;

  std::string adUnitId;
  std::string itunesAppId;
  bool autoInitializeOnStart = true;
  bool locationAware = false;
  bool allowLegitimateInterest = false;
  platform::AdLogLevel logLevel = platform::AdLogLevel::Info;
  std::string privacyPolicyLink;
};

// Reads and checks one ads file. On a broken file answers false with one
// line naming the file, the JSON path and what was expected; `out` is kept.
bool readAdsContent(const std::string& file, AdsContent& out, std::string& error);

// The content loader: reads ads.json from the content folder and hands the
// SDK settings to the platform layer.
bool loadAdsContent(std::string& error);

// The loaded content; read from the content folder on first use when no
// loader has run (tests building scenes directly).
const AdsContent& adsContent();
void setAdsContent(AdsContent content);

}  // namespace scenes
