/*
 * Takes a snapshot of the duel for the state line, reading the fighters' class-level fields
 * directly and the rest from objects found in the scene. GameController decides whether there is a
 * section at all; a missing player or enemy only leaves out its health keys.
 */
#include "app/duel_state.h"

#include <cmath>

#include "duel/ai_fight.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "levelplay/velk_game_controller.h"

namespace app {

Json duelState(engine::Engine& e) {
  const GameController* game = e.findObjectOfType<GameController>(true);
  if (!game) return nullptr;
  // The plain search goes first, so its player is preferred; the search with true is only a
  // fallback.
  const playerController* player = e.findObjectOfType<playerController>();
  if (!player) player = e.findObjectOfType<playerController>(true);
  const AiFight* enemy = e.findObjectOfType<AiFight>(true);

  Json j;
  j["GameController.power"] = GameController::power;
  j["GameController.gameStart"] = GameController::gameStart;
  j["GameController.checkPowerHit"] = GameController::checkPowerHit;
  j["playerController.action"] = playerController::action;
  j["playerController.death"] = playerController::death;
  j["AiFight.power"] = AiFight::power;
  j["AiFight.death"] = AiFight::death;
  j["Velk_GameController.slap"] = Velk_GameController::slap;
  j["Velk_GameController.powerHit"] = Velk_GameController::powerHit;
  if (player) {
    j["playerHealth"] = player->playerHealth;
    j["playerTotalHealth"] = player->TotalHealth;
  }
  if (enemy) {
    j["AiHealth"] = enemy->AiHealth;
    j["AiTotalHealth"] = enemy->TotalHealth;
  }
  j["TotalPower"] = game->TotalPower;
  // Rounded to three decimals, so 0.5349 prints as 0.535; without a slider the key is absent.
  if (game->slider) j["meter"] = std::round(game->slider->value() * 1000.0) / 1000.0;
  return j;
}

}  // namespace app
