#include "app/progress_state.h"

#include "levelplay/game_manager.h"
#include "persistence/save_data.h"

namespace app {

Json saveState(engine::Engine&) {
  const SaveData* r = SaveData::Instance.get();
  if (!r) return nullptr;
  Json j;
  j["Level"] = r->Level;
  j["Coins"] = r->Coins;
  j["PlayerHealth"] = r->PlayerHealth;
  j["PlayerPower"] = r->PlayerPower;
  j["EnemyHealth"] = r->EnemyHealth;
  j["EnemyPower"] = r->EnemyPower;
  j["PowerPrice"] = r->PowerPrice;
  j["HealthPrice"] = r->HealthPrice;
  j["hashOfSaveData"] = r->hashOfSaveData;
  return j;
}

Json bridgeState(engine::Engine&) {
  const GameManager& b = GameManager::Instance();
  Json j;
  j["Initialized"] = b.Initialized;
  j["CurrentLevel"] = b.CurrentLevel;
  j["CurrentPlayer"] = b.CurrentPlayer;
  j["GameStatus"] = b.GameStatus ? Json(*b.GameStatus) : Json(nullptr);
  j["Objectives"] = b.Objectives;
  j["SessionStatus"] = b.SessionStatus;
  j["SessionAd"] = b.SessionAd;
  return j;
}

}  // namespace app
