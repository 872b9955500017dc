/*
 * Turns ads.json into an AdsContent and keeps the loaded one in a slot for the rest of the game.
 * readAdsContent passes readAds to the content reader, and readAds checks the values as it copies
 * them and reports a bad one through fail. The slot's last callback hands the SDK part to the
 * platform layer, or default settings when there is no content. Optional keys keep the defaults of
 * AdsContent, while the gate's ad unit id and privacy link must be valid.
 */
#include "scenes/content/ads_content.h"

#include "engine/content_reader.h"
#include "engine/content_slot.h"
#include "platform/browser_opener.h"

namespace scenes {
namespace {
using engine::JsonAt;

// A missing key gives an empty list, so a file may leave out a platform or a kind of advert; an id
// that is present but empty is refused.
std::vector<std::string> idList(const JsonAt& parent, const char* key) {
  std::vector<std::string> out;
  if (!parent.has(key)) return out;
  for (const JsonAt& id : parent[key].elements()) {
    std::string s = id.string();
    if (s.empty()) id.fail("a non-empty ad unit id");
    out.push_back(std::move(s));
  }
  return out;
}

// Reads an optional number with limits, the fill rate from 0 to 1 as well as the durations. The
// fallback is returned as it is, without the range check.
double seconds(const JsonAt& root, const char* key, double fallback, float lo, float hi) {
  return root.has(key) ? root[key].number(lo, hi) : fallback;
}

void readAds(const JsonAt& root, AdsContent& c) {
  c.sdk.fillRate = seconds(root, "fillRate", c.sdk.fillRate, 0, 1);
  c.sdk.loadLatency = seconds(root, "loadLatency", c.sdk.loadLatency, 0, 3600);
  c.sdk.videoSeconds = seconds(root, "videoSeconds", c.sdk.videoSeconds, 0.1f, 600);
  c.sdk.interstitialSeconds = seconds(root, "interstitialSeconds", c.sdk.interstitialSeconds, 0.1f, 600);
  c.sdk.startSeconds = seconds(root, "startSeconds", c.sdk.startSeconds, 0, 60);

  const JsonAt units = root["adUnits"];
  c.banner = idList(units, "banner");
  c.interstitial = idList(units, "interstitial");
  c.rewardedVideo = idList(units, "rewardedVideo");
  c.bannerIOS = idList(units, "bannerIOS");
  c.interstitialIOS = idList(units, "interstitialIOS");
  c.rewardedVideoIOS = idList(units, "rewardedVideoIOS");
  if (units.has("bannerPosition")) {
    static const std::vector<std::string> positions = {"TopLeft",    "TopCenter",    "TopRight",   "Centered",
                                                       "BottomLeft", "BottomCenter", "BottomRight"};
    const std::string p = units["bannerPosition"].oneOf(positions);
    // The place in the list is the enum value: "TopCenter" is found at 1 and becomes
    // BannerPosition 1. The list must therefore keep the enum's order, or a valid name would pick
    // another position.
    for (std::size_t i = 0; i < positions.size(); ++i)
      if (positions[i] == p) c.bannerPosition = static_cast<platform::BannerPosition>(i);
  }
  if (units.has("bannerSize")) {
    static const std::vector<std::string> sizes = {
        "Width300Height50",    "Width300Height250",   "Width320Height50",     "Width336Height280",
        "Width468Height60",    "Width728Height90",    "Width970Height90",     "Width970Height250",
        "ScreenWidthHeight50", "ScreenWidthHeight90", "ScreenWidthHeight250", "ScreenWidthHeight280"};
    const std::string s = units["bannerSize"].oneOf(sizes);
    // The same rule as for the position: "Width320Height50" sits at 2, so the list must follow the
    // order of MaxAdSize.
    for (std::size_t i = 0; i < sizes.size(); ++i)
      if (sizes[i] == s) c.bannerSize = static_cast<platform::MaxAdSize>(i);
  }

  const JsonAt gate = root["consentGate"];
  c.adUnitId = gate["adUnitId"].string();
  if (c.adUnitId.empty()) gate["adUnitId"].fail("the ad unit id the SDK starts with");
  c.itunesAppId = gate.stringOr("itunesAppId", "");
  c.autoInitializeOnStart = gate.booleanOr("autoInitializeOnStart", true);
  c.locationAware = gate.booleanOr("locationAware", false);
  c.allowLegitimateInterest = gate.booleanOr("allowLegitimateInterest", false);
  if (gate.has("logLevel")) {
    const std::string level = gate["logLevel"].oneOf({"Debug", "Info", "None"});
    c.logLevel = level == "Debug"  ? platform::AdLogLevel::Debug
                 : level == "None" ? platform::AdLogLevel::None
                                   : platform::AdLogLevel::Info;
  }
  const JsonAt link = gate["privacyPolicyLink"];
  c.privacyPolicyLink = link.string();
  if (!platform::isWebAddress(c.privacyPolicyLink)) link.fail("an http or https address");
}
// The stand-in SDK takes its settings from the kept content, and a test
// starts it from its own defaults again. No ad unit ids when the file is
// broken: adverts stay off, the game goes on (and the SDK keeps its settings).
engine::ContentSlot<AdsContent> slot(
    "ads.json", readAdsContent, [] { return AdsContent{}; },
    [](const AdsContent* c) { platform::setContentAdSettings(c ? c->sdk : platform::AdSettings{}); });
}  // namespace

bool readAdsContent(const std::string& file, AdsContent& out, std::string& error) {
  return engine::readContentFile(file, out, error, readAds);
}

bool loadAdsContent(std::string& error) { return slot.load(error); }

// The dereference relies on the slot's fallback, which supplies a default AdsContent when the file
// is broken.
const AdsContent& adsContent() { return *slot.get(); }

void setAdsContent(AdsContent content) { slot.set(std::move(content)); }

}  // namespace scenes
