#pragma once
// The duel screen's way to the ad facade. A run that opens on the gameplay
// scene has no facade until the consent gate has made one: then no video is
// ready and nothing is shown.
#include <cstdint>
#include <limits>

#include "ads/ad_mediation.h"
#include "persistence/save_data.h"

namespace levelplay {

inline bool rewardedVideoReady() { return AdMediation::Instance && AdMediation::Instance->IsRewardedVideoReady(); }

inline void showRewardedAd() {
  if (AdMediation::Instance) AdMediation::Instance->ShowRewardedAd();
}

// Coins stay within the saved record's 32 bits.
inline void addCoins(SaveData& save, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(save.Coins) + amount;
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  save.Coins = static_cast<std::int32_t>(sum < lo ? lo : sum > hi ? hi : sum);
}

}  // namespace levelplay
