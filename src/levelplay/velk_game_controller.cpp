#include "levelplay/velk_game_controller.h"

#include "engine/static_state.h"

namespace {
const bool kResetFlags = engine::StaticState::onReset([] {
  Velk_GameController::slap = false;
  Velk_GameController::powerHit = false;
});
}  // namespace

void Velk_GameController::SlapHit() {
  slap = true;
  if (touchPannel) touchPannel->setActive(false);
  // The boost prices and their texts are refreshed here once the boosts exist.
}

void Velk_GameController::OnLevelCheck(int LevelStatus) { (void)LevelStatus; }

void Velk_GameController::SwitchPlayer(int PlayerID, bool status) {
  (void)PlayerID;
  (void)status;
}
