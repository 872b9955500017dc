// Rewarded videos of the duel screen: the end screens' offer of 250 coins,
// the power hit, and the SDK's notifications. A request only sets its pending
// flag once the video has started; the shown notification pays whatever is
// pending (coins first, then the power hit), whichever request it answers.
#include "ads/rewarded_video.h"
#include "engine/log.h"
#include "levelplay/velk_game_controller.h"
#include "persistence/save_coins.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"

void Velk_GameController::PowerHit() {
  if (!ads::rewardedVideoReady()) return;
  ads::showRewardedAd();
  powerHitReward = true;
}

void Velk_GameController::GetReward() {
  if (!ads::rewardedVideoReady()) return;
  ads::showRewardedAd();
  rewardscoins = true;
}

void Velk_GameController::OnRewardedVideoLoaded(const std::string& adUnitId) {
  engine::Log::info("OnRewardedVideoLoaded " + adUnitId);
}

void Velk_GameController::OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error) {
  (void)error;  // only the id is logged
  engine::Log::info("OnRewardedVideoFailed " + adUnitId);
}

void Velk_GameController::OnRewardedVideoShown(const std::string& adUnitId) {
  engine::Log::info("OnRewardedVideoShown " + adUnitId);
  if (rewardscoins) {
    if (SaveData* save = SaveData::Loaded()) {
      persistence::addCoins(*save, kVideoCoins);
      Velk_SaveLoad::SaveProgress(engine());
    }
    rewardscoins = false;
    // Hidden and shown again, so that its appearance starts over.
    if (CongratePannel) {
      CongratePannel->setActive(false);
      CongratePannel->setActive(true);
    }
    UpdatePriceAndText();
  }
  if (powerHitReward) {
    powerHitReward = false;
    powerHit = true;
  }
}
