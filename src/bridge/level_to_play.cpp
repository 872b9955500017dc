#include "bridge/level_to_play.h"

#include <string>

#include "bridge/game_manager.h"
#include "engine/log.h"
#include "persistence/save_data.h"

int settleLevelToPlay(int configuredLevels) {
  SaveData& save = SaveData::Current();
  const int savedBefore = save.Level;
  // A save from a version with more levels than this content (or one edited
  // with its digest) plays this content's last level, at that level's rates.
  if (configuredLevels > 0 && save.Level > configuredLevels) {
    engine::Log::warning("The saved level " + std::to_string(save.Level) + " is beyond the " +
                         std::to_string(configuredLevels) + " levels of this game: the last level is played");
    save.Level = configuredLevels;
  }
  GameManager& bridge = GameManager::Instance();
  int level = bridge.LevelChosen ? bridge.CurrentLevel : save.Level;
  if (level == savedBefore) level = save.Level;  // the saved level picked as it was (CONTINUE)
  if (save.Level >= 1 && level > save.Level) {
    engine::Log::warning("Level " + std::to_string(level) + " is not unlocked yet (the saved level is " +
                         std::to_string(save.Level) + "): level " + std::to_string(save.Level) + " is played");
    level = save.Level;
  }
  if (level >= 1 && level <= configuredLevels) {
    bridge.CurrentLevel = level;
    bridge.LevelChosen = true;
  }
  return level;
}

bool savedLevelPlayable(int configuredLevels) {
  const int saved = SaveData::CurrentOrNew().Level;
  return saved >= 1 && saved <= configuredLevels;
}
