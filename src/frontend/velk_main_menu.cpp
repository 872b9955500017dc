#include "frontend/velk_main_menu.h"

#include <memory>

#include "bridge/game_manager.h"
#include "bridge/scene_start.h"
#include "engine/back_key.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/ui_fields.h"
#include "frontend/last_fighter.h"
#include "persistence/level_stars.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"
#include "platform/services.h"

void Velk_MainMenu::start() {
  startSceneController(engine());
  InitializeUI();
}

void Velk_MainMenu::InitializeGame() { InitializeGameOnce(engine()); }

void Velk_MainMenu::InitializeUI() {
  engine::fields::show(HelpScreen, false);
  engine::fields::show(ExitDialogue, false);
}

void Velk_MainMenu::update() {
  // The phone's back key arrives as Escape; elsewhere the key means nothing
  // here. It closes an open dialog (the exit dialogue too) before it opens
  // the exit dialogue.
  if (engine::backKey::pressed(engine()) && !engine::backKey::closeTopDialog(engine()) && ExitDialogue)
    ExitDialogue->setActive(true);
}

void Velk_MainMenu::PlayBtn() { engine().loadScene(sceneName(NextScene)); }

void Velk_MainMenu::ContinueBtn() {
  GameManager& bridge = GameManager::Instance();
  bridge.CurrentLevel = SaveData::CurrentOrNew().Level;
  bridge.LevelChosen = true;
  bridge.CurrentPlayer = continueFighter();
  bridge.SessionStatus = 1;
  engine().loadScene(sceneName(Scenes::GamePlay));
}

int Velk_MainMenu::continueFighter() const {
  const int n = engine::Prefs::getInt(frontend::kLastFighterKey, 1);
  const int fighters = static_cast<int>(FighterLevelRequired.size());
  if (n < 1 || n > fighters || SaveData::CurrentOrNew().Level < FighterLevelRequired[n - 1]) return 1;
  return n;
}

void Velk_MainMenu::ShowRateUs() { platform::dialogs(engine()).showReviewPrompt(); }

void Velk_MainMenu::Exit() { engine().quit(); }

void Velk_MainMenu::ResetSaveData() {
  SaveData::Instance.reset();
  Velk_SaveLoad::DeleteProgress();
  SaveData::Instance = std::make_unique<SaveData>();
  // No file now: this writes a new one holding the defaults.
  Velk_SaveLoad::LoadProgress(engine());
  LevelStars::clear();  // a new game has won nothing yet
}

void Velk_MainMenu::MoreFunBtn() {}
