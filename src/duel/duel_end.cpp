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

// The knock-out comes seconds before its payout (the slow motion, the turn's
// end, the 2 s before the panel). An app sent away in that time may never
// run again, so leaving settles the duel there and then; the end sequence
// later finds it settled and only shows it. A fight still going on is the
// level's to pause.
void GameController::onApplicationPause(bool paused) {
  if (!paused) return;
  if (AiFight::death)
    settleWin();
  else if (playerController::death)
    settleLoss();
}

bool GameController::settleWin() {
  if (settled_) return false;
  // Unlocking first: a win that opens the next level pays at that level's
  // rate. The payout's save keeps the unlock too: one write for the win.
  const int rate = levelWon ? levelWon() : playedLevel;
  settle(50LL * rate + 100);
  return true;
}

// The loss payout is saved at once, like the win's: a restart right after a
// lost duel keeps its coins.
bool GameController::settleLoss() {
  if (settled_) return false;
  settle(10LL * playedLevel + 50);
  return true;
}

void GameController::settle(std::int64_t payoutBeyondHealth) {
  settled_ = true;
  payout_ = (p_controller ? p_controller->playerHealth : 0) + payoutBeyondHealth;
  if (SaveData* save = SaveData::Loaded()) {
    persistence::addCoins(*save, payout_);
    Velk_SaveLoad::SaveProgress(engine());
  }
}

engine::Routine GameController::completeTime() {
  co_await engine::wait(2.0);
  // Settled on leaving: the level's part of a win runs again now, after the
  // win branch has shown the next button (the last level swaps it for the
  // reset button); it unlocks nothing a second time.
  if (!settleWin() && levelWon) levelWon();
  setNumber(rewardCoinsText, payout_);
  if (const SaveData* save = SaveData::Loaded()) {
    setNumber(totalCoinsText, save->Coins);
    setNumber(coinsText, save->Coins);
  }
  show(completePannel, true);
  engine().announce("You win: " + std::to_string(payout_) + " coins");
  showInterstitial();
}

engine::Routine GameController::FailedTime() {
  co_await engine::wait(2.0);
  show(failPannel, true);
  if (audioSource) audioSource->playOneShot(cheeringSound);
  settleLoss();
  setNumber(rewardCoinsTextFail, payout_);
  if (const SaveData* save = SaveData::Loaded()) {
    setNumber(totalCoinsTextFail, save->Coins);
    setNumber(coinsText, save->Coins);  // the coin counter shows the payout at once, as after a win
  }
  engine().announce("You lose: " + std::to_string(payout_) + " coins");
  showInterstitial();
}

void GameController::endCoinLabels() {
  if (!AiFight::death && !playerController::death) return;
  const std::int32_t coins = SaveData::CurrentOrNew().Coins;
  setNumber(coinsText, coins);
  if (AiFight::death) setNumber(totalCoinsText, coins);
  if (playerController::death) setNumber(totalCoinsTextFail, coins);
}
