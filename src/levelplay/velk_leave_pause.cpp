// Leaving the app (background, hidden page, closed window) in the middle of
// a fight stops it where it stands under the pause menu, so that coming back
// finds the game waiting rather than a fight that went on without the
// player. Unlike the pause button it shows no advert. A level that is over or
// on its way to another scene is left as it is: its own panel is the screen
// to come back to. A phone turned sideways holds the fight the same way.
#include "bridge/game_manager.h"
#include "duel/ai_fight.h"
#include "duel/player_controller.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "levelplay/velk_game_controller.h"

void Velk_GameController::onApplicationPause(bool paused) {
  if (paused) holdUnderPauseMenu();
}

void Velk_GameController::holdUnderPauseMenu() {
  const Game_Dialogues& d = Game_Elements;
  if (!levelReady_ || !d.PauseMenu || d.PauseMenu->activeSelf()) return;
  if (GameManager::Instance().GameStatus || playerController::death || AiFight::death) return;
  for (engine::GameObject* over : {d.LevelComplete, d.FinalComplete, d.LevelFailed, d.LoadingScreen})
    if (over && over->activeSelf()) return;
  d.PauseMenu->setActive(true);
  engine().timeScale = 0;
  engine().audio().pause(true);
}
