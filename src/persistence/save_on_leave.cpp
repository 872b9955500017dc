/*
 * Registers a leave-phase system that saves the progress, but only once a record has been loaded.
 */
#include "persistence/save_on_leave.h"

#include "engine/engine.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"

void saveWhenLeaving(engine::Engine& e) {
  e.ensureSystem("persistence.saveOnLeave", engine::Phase::Leave, [](engine::Engine& run) {
    if (SaveData::Loaded()) Velk_SaveLoad::SaveProgress(run);
  });
}
