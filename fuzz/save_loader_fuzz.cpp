// The save loader as the game runs it at start: any bytes as SavedGame.json
// end in a record within the game's range or a new game, never a crash.
#include <cstddef>
#include <cstdint>

#include "engine/engine.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::useScratchAsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeInput("SavedGame.json", data, size);
  engine::Engine run;
  SaveData::Instance = std::make_unique<SaveData>();
  Velk_SaveLoad::LoadProgress(run);
  // What was loaded is written back the way the game saves it.
  Velk_SaveLoad::SaveProgress(run);
  return 0;
}
