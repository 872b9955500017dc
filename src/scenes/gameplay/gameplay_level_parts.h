#pragma once
// The pieces of the gameplay scene's level frame, one file each: the level
// environments and places (gameplay_level_world.cpp), the controller's extras
// on the duel screen (gameplay_level_boosts.cpp) and the level HUD and dialogs
// (gameplay_level_dialogs.cpp). gameplay_level.cpp puts them together.
#include "scenes/content/level_content.h"

namespace engine {
class Button;
class Engine;
class GameObject;
}  // namespace engine
class Velk_GameController;

namespace scenes {

struct GamePlayRefs;

// Environments, items, task markers and places of every level, the fighters
// and the sound objects, written into the controller's records.
void buildLevelWorld(engine::Engine& e, const LevelContent& content, const GamePlayRefs& refs,
                     Velk_GameController& controller);

// The controller's extras on the duel screen: the audience display and the
// health and power boosts with their flashes.
void buildDuelExtras(engine::Engine& e, const GamePlayRefs& refs, Velk_GameController& controller);

// The level HUD (countdown, instruction, fighters' controls, pause, help,
// exit) and the end, pause, exit, help and loading dialogs with their buttons
// bound to the controller.
void buildLevelDialogs(engine::Engine& e, const LevelContent& content, const GamePlayRefs& refs,
                       Velk_GameController& controller);

// The level's result cards on `root` (gameplay_result_cards.cpp): level
// complete, final complete and level failed, each taking the duel panel's
// place with its coins, their buttons bound to the controller. Answers the
// champion's own PLAY AGAIN when it has one (the duel panel's stands in
// otherwise).
engine::Button* buildLevelResultCards(engine::Engine& e, engine::GameObject& root, const DialogTexts& texts,
                                      const GamePlayRefs& refs, Velk_GameController& controller);

// The level's tasks in the duel: the watcher that reports them to the play
// bridge, the played level's tutorial and the fast-win bonus labels.
void buildLevelTasks(engine::Engine& e, const LevelContent& content, const GamePlayRefs& refs,
                     Velk_GameController& controller);

// The back key of the duel: the open dialog closes first, else the leave dialog opens.
void wireLevelBackKey(engine::Engine& e, Velk_GameController& controller);

}  // namespace scenes
