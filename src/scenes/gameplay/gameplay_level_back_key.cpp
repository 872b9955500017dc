// The back key in the duel: it closes the pause menu (resuming the game), the
// help screen or the leave dialog when one is open, and otherwise opens the
// leave dialog, over the end panels too.
#include "engine/back_key.h"
#include "engine/engine.h"
#include "engine/ui_fields.h"
#include "levelplay/velk_game_controller.h"
#include "scenes/gameplay/gameplay_level_parts.h"

namespace scenes {

void wireLevelBackKey(engine::Engine& e, Velk_GameController& c) {
  Game_Dialogues& d = c.Game_Elements;
  if (d.PauseMenu)
    d.PauseMenu->addComponent<engine::Closable>().onClose = [&c, &d] {
      d.PauseMenu->setActive(false);
      c.ResumeGame();
    };
  for (engine::GameObject* dialog : {d.HelpScreen, d.GameExit})
    if (dialog) dialog->addComponent<engine::Closable>();
  engine::GameObject& holder = e.create("LevelBackKey");
  holder.addComponent<engine::BackKeyAction>().action = [&d] { engine::fields::show(d.GameExit, true); };
}

}  // namespace scenes
