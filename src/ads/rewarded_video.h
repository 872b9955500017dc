#pragma once
// The way to the ad facade for screens that offer a rewarded video. A run that
// opens on the gameplay scene has no facade until the consent gate has made
// one: then no video is ready and nothing is shown.
#include "ads/ad_mediation.h"

namespace ads {

inline bool rewardedVideoReady() { return AdMediation::Instance && AdMediation::Instance->IsRewardedVideoReady(); }

inline void showRewardedAd() {
  if (AdMediation::Instance) AdMediation::Instance->ShowRewardedAd();
}

}  // namespace ads
