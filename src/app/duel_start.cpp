/*
 * Fills a fresh save record and the bridge from the given progress and picks, then loads the
 * gameplay scene and steps one frame.
 */
#include "app/duel_start.h"

#include <memory>

#include "bridge/game_manager.h"
#include "engine/engine.h"
#include "persistence/save_data.h"

namespace app {

void startDuelAt(engine::Engine& e, const Progress& p, const Picks& picks) {
  SaveData::Instance = std::make_unique<SaveData>();
  SaveData& r = *SaveData::Instance;
  r.Level = p.level;
  r.Coins = p.coins;
  r.PlayerHealth = p.health;
  r.PlayerPower = p.power;
  r.HealthPrice = p.healthPrice;
  r.PowerPrice = p.powerPrice;
  GameManager& bridge = GameManager::Instance();
  bridge.Initialized = true;
  // Without a picked level the progress's own is played, and LevelChosen records which case it
  // was.
  bridge.CurrentLevel = picks.level.value_or(p.level);
  bridge.LevelChosen = picks.level.has_value();
  if (picks.fighter > 0) {
    bridge.CurrentPlayer = picks.fighter;
    bridge.SessionStatus = 1;
  }
  e.loadScene("GamePlay");
  e.step();
}

}  // namespace app
