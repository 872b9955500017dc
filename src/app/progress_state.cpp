/*
 * Builds three sections of the state line from the save record, the GameManager instance and the
 * star table; the engine argument goes unused. A null from saveState or starsState makes
 * StateSections::build leave that section out.
 */
#include "app/progress_state.h"

#include "bridge/game_manager.h"
#include "persistence/level_stars.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"

namespace app {

Json saveState(engine::Engine&) {
  const SaveData* r = SaveData::Loaded();
  if (!r) return nullptr;
  // The save file's own text, so that every field of the record shows, in its order.
  return Json::parse(Velk_SaveLoad::serialize(*r));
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
  j["LevelChosen"] = b.LevelChosen;
  return j;
}

Json starsState(engine::Engine&) {
  if (!SaveData::Loaded()) return nullptr;
  // An object from the start, so that a record without won levels gives {} and keeps its section,
  // where a null would drop it.
  Json j = Json::object();
  for (const auto& [level, stars] : LevelStars::all()) j[std::to_string(level)] = stars;
  return j;
}

}  // namespace app
