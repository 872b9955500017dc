/*
 * Undoes any slow motion or audio pause left from before, then loads the progress behind a flag
 * that turns later calls into no-ops.
 */
#include "bridge/scene_start.h"

#include <memory>

#include "bridge/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"
#include "persistence/save_on_leave.h"

void startSceneController(engine::Engine& e) {
  e.timeScale = 1.0f;
  e.audio().pause(false);
  saveWhenLeaving(e);
  InitializeGameOnce(e);
}

void InitializeGameOnce(engine::Engine& e) {
  GameManager& bridge = GameManager::Instance();
  if (bridge.Initialized) return;
  // The new object comes first because the load fills it.
  SaveData::Instance = std::make_unique<SaveData>();
  Velk_SaveLoad::LoadProgress(e);
  bridge.Initialized = true;
}
