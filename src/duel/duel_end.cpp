// The end of a duel: the win and loss branches of the turn switch, the timed
// sequences that pay the coins and open the end panel, and the end panels'
// coin labels, which follow the saved coins for the rest of the scene (so a
// rewarded video watched on the panel shows its coins at once).
#include <cstdint>
#include <string>

#include "ads/ad_mediation.h"
#include "ads/rewarded_video.h"
#include "duel/ai_fight.h"
#include "duel/duel_support.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "engine/audio.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "persistence/save_coins.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"

namespace {

using engine::fields::show;
void setNumber(engine::Text* t, std::int64_t n) { engine::fields::setText(t, std::to_string(n)); }

void showInterstitial() {
  if (AdMediation::Instance) AdMediation::Instance->ShowInterstitial();
}

}  // namespace

void GameController::winBranch() {
  startRoutine(completeTime());
  if (audioSource) audioSource->playOneShot(cheeringSound);
  show(nextButton, true);
  if (ads::rewardedVideoReady()) show(GetRewardComplete, true);
}

void GameController::lossBranch() {
  startRoutine(FailedTime());
  show(retryButton, true);
  if (ads::rewardedVideoReady()) show(GetRewardFail, true);
}

engine::Routine GameController::completeTime() {
  co_await engine::wait(2.0);
  // Unlocking first: a win that opens the next level pays at that level's rate.
  const int rate = levelWon ? levelWon() : playedLevel;
  const int health = p_controller ? p_controller->playerHealth : 0;
  const std::int64_t payout = health + 50LL * rate + 100;
  setNumber(rewardCoinsText, payout);
  if (SaveData* save = SaveData::Loaded()) {
    persistence::addCoins(*save, payout);
    setNumber(totalCoinsText, save->Coins);
    setNumber(coinsText, save->Coins);
    Velk_SaveLoad::SaveProgress();
  }
  show(completePannel, true);
  showInterstitial();
}

// The loss payout is saved at once, like the win's: a restart right after a
// lost duel keeps its coins.
engine::Routine GameController::FailedTime() {
  co_await engine::wait(2.0);
  show(failPannel, true);
  if (audioSource) audioSource->playOneShot(cheeringSound);
  const int health = p_controller ? p_controller->playerHealth : 0;
  const std::int64_t payout = health + 10LL * playedLevel + 50;
  setNumber(rewardCoinsTextFail, payout);
  if (SaveData* save = SaveData::Loaded()) {
    persistence::addCoins(*save, payout);
    setNumber(totalCoinsTextFail, save->Coins);
    setNumber(coinsText, save->Coins);  // the coin counter shows the payout at once, as after a win
    Velk_SaveLoad::SaveProgress();
  }
  showInterstitial();
}

void GameController::endCoinLabels() {
  if (!AiFight::death && !playerController::death) return;
  const std::int32_t coins = SaveData::CurrentOrNew().Coins;
  setNumber(coinsText, coins);
  if (AiFight::death) setNumber(totalCoinsText, coins);
  if (playerController::death) setNumber(totalCoinsTextFail, coins);
}
