/*
 * Counts clicks down on a button and asks the ad facade for a rewarded video when the count
 * reaches zero. SDK notifications, heard only while the component is enabled, are logged, and a
 * loaded or shown video also changes the status line.
 */
#include "ads/rewarded_video_demo.h"

#include <string>

#include "ads/ad_mediation.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"

namespace {
// The facade's answer; a screen without a facade has no video to offer.
bool videoReady() { return AdMediation::Instance && AdMediation::Instance->IsRewardedVideoReady(); }
}  // namespace

void RewardedVideoDemo::start() { engine::fields::setText(BtnText, "Click Me " + std::to_string(Count) + " Times"); }

void RewardedVideoDemo::OnClick() {
  // Counts down before choosing the label: from 3, the clicks give 2 (remaining clicks), 1 (click
  // to watch) and 0 (the video is asked for).
  const std::int32_t n = --Count;
  if (n == 0) {
    engine::fields::setText(BtnText, "Watching");
    if (videoReady()) AdMediation::Instance->ShowRewardedAd();
  } else if (n == 1) {
    engine::fields::setText(BtnText, "Now click to watch video");
  } else {
    engine::fields::setText(BtnText, "Remaining clicks " + std::to_string(n));
  }
  // Runs on each click, not just the last. With a facade present, the check also requests a video
  // when none is ready, so early clicks help to have one loaded by zero.
  if (!videoReady()) {
    engine::fields::setText(UpText, "Video Not loaded try" + std::to_string(a));
    ++a;
  }
  engine::Log::info("I am clicked ");
}

void RewardedVideoDemo::onEnable() {
  using platform::AdSdk;
  subscriptions_.add(engine(), &AdSdk::rewardedVideoLoaded,
                     [this](const std::string& id) { OnRewardedVideoLoaded(id); });
  subscriptions_.add(engine(), &AdSdk::rewardedVideoFailed,
                     [this](const std::string& id, const std::string& error) { OnRewardedVideoFailed(id, error); });
  subscriptions_.add(engine(), &AdSdk::rewardedVideoShown, [this](const std::string& id) { OnRewardedVideoShown(id); });
}

void RewardedVideoDemo::onDisable() { subscriptions_.clear(); }

void RewardedVideoDemo::OnRewardedVideoLoaded(const std::string& adUnitId) {
  engine::Log::info("OnRewardedVideoLoaded " + adUnitId);
  engine::fields::setText(UpText, "OnRewardedVideoLoaded");
}

// Leaves the status line as it was; a failure appears only in the log.
void RewardedVideoDemo::OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error) {
  (void)error;
  engine::Log::info("OnRewardedVideoFailed " + adUnitId);
}

void RewardedVideoDemo::OnRewardedVideoShown(const std::string& adUnitId) {
  engine::Log::info("OnRewardedVideoShown " + adUnitId);
  engine::fields::setText(UpText, "Video shown You got reward");
}
