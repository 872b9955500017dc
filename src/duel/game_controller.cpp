/*
 * Runs the duel as a loop of turn switches and timed waits. Each switch first checks whether the
 * fighter who was just struck is down; if not, it swaps the hit volumes and starts a wait. The
 * opponent's wait ends in its attack, the player's in raising playerController::action. That flag
 * lets the meter sweep, and once it drops the meter's last step stays in power as the strike's
 * damage.
 */
#include "duel/game_controller.h"

#include "duel/ai_fight.h"
#include "duel/duel_support.h"
#include "duel/player_controller.h"
#include "duel/power_meter.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/static_state.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "persistence/save_data.h"

namespace {
// These statics outlive any one controller. start() clears gameStart and checkPowerHit again for
// each duel but leaves power alone.
const engine::StaticState::Reset kClassState([] {
  GameController::power = 0;
  GameController::checkPowerHit = false;
  GameController::gameStart = 0;
});

using engine::fields::setText;
using engine::fields::show;
}  // namespace

void GameController::start() {
  const SaveData& save = SaveData::CurrentOrNew();
  TotalPower = save.PlayerPower;
  sliderCheck = true;
  aiFight = duel::sceneInstance<AiFight>(engine());
  p_controller = duel::sceneInstance<playerController>(engine());
  updateCoinText();
  setText(plaeyrNameText, playerName);
  setText(enemyNameText, enemyName);
  setText(enemyNameText2, enemyName);
  gameStart = 0;
  checkPowerHit = false;
  engine::fields::setSprite(playerImage, playerImageSprite);
  engine::fields::setSprite(enemyImage, enemyImagepSprite);
}

void GameController::update() {
  show(powerHitButton, playerController::action && gameStart == 1 && checkPowerHit);
  // The tap surface goes as soon as the strike fires, also when a power hit
  // fired it without a tap: a tap then would only wait and fire the next
  // turn's strike the moment it opens.
  if (turnWasOpen && !playerController::action) show(touchPannel, false);
  // Stored after the comparison above, so the tap surface is hidden on the one frame where the
  // flag is first seen to drop.
  turnWasOpen = playerController::action;
  endCoinLabels();
}

// One step of the meter's sweep while the turn is open (duel/power_meter.h).
void GameController::powerBarMove() {
  if (!playerController::action || !slider) return;
  const duel::MeterReading m = duel::stepMeter({slider->value(), sliderCheck});
  slider->setValue(m.value);
  sliderCheck = m.rising;
  // The cast drops the fraction: a share of 0.5 with a TotalPower of 25 gives 12.
  power = static_cast<std::int32_t>(duel::meterShare(slider->value()) * TotalPower);
  setText(powerText, std::to_string(power));
}

void GameController::GameSwtichEnemy() {
  if (AiFight::death) {
    winBranch();
    return;
  }
  if (CameraAnimator) CameraAnimator->SetTrigger("Enemy");
  show(ControlImage, false);
  windingUp = true;
  startRoutine(waitEnemy());
  // Only the struck side's head and the striking side's hand stay on, so for the opponent's turn
  // that is the player's head and the opponent's hand.
  duel::setSphereCollider(aiFight ? aiFight->Head : nullptr, false);
  duel::setSphereCollider(p_controller ? p_controller->Head : nullptr, true);
  duel::setSphereCollider(aiFight ? aiFight->Hand : nullptr, true);
  duel::setSphereCollider(p_controller ? p_controller->Hand : nullptr, false);
}

void GameController::GameSwtichPlayer() {
  if (playerController::death) {
    lossBranch();
    return;
  }
  if (slider) slider->setValue(0);  // the direction stays as it was
  if (CameraAnimator) CameraAnimator->SetTrigger("Player");
  // The meter stays at 0 through this wait, because powerBarMove does nothing until waitplayer
  // raises the action flag.
  startRoutine(waitplayer());
  duel::setSphereCollider(p_controller ? p_controller->Head : nullptr, false);
  duel::setSphereCollider(aiFight ? aiFight->Head : nullptr, true);
  duel::setSphereCollider(aiFight ? aiFight->Hand : nullptr, false);
  duel::setSphereCollider(p_controller ? p_controller->Hand : nullptr, true);
}

void GameController::updateCoinText() { setText(coinsText, std::to_string(SaveData::CurrentOrNew().Coins)); }

engine::Routine GameController::waitEnemy() {
  co_await engine::wait(3.0);
  // Cleared before the attack starts, so opponentWindingUp() is already false when the strike
  // begins.
  windingUp = false;
  if (aiFight) aiFight->AiAttack();
}

engine::Routine GameController::waitplayer() {
  co_await engine::wait(4.0);
  show(ControlImage, true);
  playerController::action = true;
  show(touchPannel, true);
}
