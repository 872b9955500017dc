/*
 * Copies the level controller's progress, timer and reward values into one JSON object, read
 * afresh on each call.
 */
#include "app/level_state.h"

#include "bridge/game_manager.h"
#include "levelplay/velk_game_controller.h"

namespace app {

Json levelState(engine::Engine& e) {
  // dynamic_cast gives null both for no controller and for one of another class, so either case
  // yields JSON null instead of a partial section.
  const auto* c = dynamic_cast<const Velk_GameController*>(GameManager::levelController(e));
  if (!c) return nullptr;
  Json j;
  j["currentLevel"] = c->currentLevelNumber();
  j["levels"] = c->Levels.size();
  j["PlayableLevels"] = c->PlayableLevels;
  j["StartLevel"] = c->StartLevel;
  j["StartPlayer"] = c->StartPlayer;
  j["currentPlayer"] = c->currentPlayerValue();
  j["isTimerEnabled"] = c->timerEnabled();
  j["LevelTime"] = c->LevelTime;
  j["time"] = c->timerText();
  j["TimerPaused"] = c->TimerPaused;
  j["ObjectivesLeft"] = c->ObjectivesLeft;
  j["FinishCount"] = c->finishCount();
  j["reward"] = c->lastReward();
  j["TimePerct"] = c->timePercent();
  return j;
}

}  // namespace app
