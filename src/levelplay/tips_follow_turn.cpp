/*
 * Works out the card's visibility each late update from the tutorial's waiting state and three
 * duel flags, calling setActive only on a change.
 */
#include "levelplay/tips_follow_turn.h"

#include "duel/ai_fight.h"
#include "duel/player_controller.h"
#include "engine/game_object.h"
#include "levelplay/game_tutorial.h"

void TipsFollowTurn::lateUpdate() {
  if (!tutorial || !panel) return;
  const bool aiming = playerController::action && !playerController::death && !AiFight::death;
  const bool shown = tutorial->waitingForDismissal() && aiming;
  if (panel->activeSelf() != shown) panel->setActive(shown);
}
