// The level controller's side of the duel screen: the tap that requests a
// strike, the 4 s intro before the duel screen opens, and the rewarded-video
// notifications. The boosts, the audience's bet and the rewarded payouts
// arrive with the boosts of the duel screen.
#include "engine/log.h"
#include "levelplay/velk_game_controller.h"

void Velk_GameController::SlapHit() {
  slap = true;
  if (touchPannel) touchPannel->setActive(false);
  UpdatePriceAndText();
}

// Boost prices and offers of the duel screen: filled in with the boosts.
void Velk_GameController::UpdatePriceAndText() {}

// The audience's bet on the fighters' strengths: filled in with the boosts.
void Velk_GameController::updateAudienceDecission() {}

engine::Routine Velk_GameController::waitBet() {
  co_await engine::wait(4.0);
  if (MainCamera) MainCamera->setActive(true);
  if (StartCamera) StartCamera->setActive(false);
  if (gamePannel) gamePannel->setActive(true);
  updateAudienceDecission();
}

void Velk_GameController::OnRewardedVideoLoaded(const std::string& adUnitId) {
  engine::Log::info("OnRewardedVideoLoaded " + adUnitId);
}

void Velk_GameController::OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error) {
  (void)error;
  engine::Log::info("OnRewardedVideoFailed " + adUnitId);
}

void Velk_GameController::OnRewardedVideoShown(const std::string& adUnitId) {
  engine::Log::info("OnRewardedVideoShown " + adUnitId);
  // The pending payouts (coins, then the power strike) are settled here with the boosts.
}
