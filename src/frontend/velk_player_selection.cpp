/*
 * Shows one fighter at a time and carries the choice into the next scene. The arrows move
 * `current`, and GetPlayerInfo() redraws the whole screen for that index, the lock included.
 * PlayLevel() records the choice and starts a background load, whose handle `async` is read by
 * update() to move the fill bar.
 */
#include "frontend/velk_player_selection.h"

#include "bridge/game_manager.h"
#include "bridge/scene_start.h"
#include "engine/prefs.h"
#include "engine/ui_fields.h"
#include "frontend/background_load.h"
#include "frontend/last_fighter.h"
#include "persistence/save_data.h"

void Velk_PlayerSelection::start() {
  if (Selection_UI.FillBar) Selection_UI.FillBar->setValue(0);
  engine::fields::show(Selection_UI.LoadingScreen, false);
  // Must come before GetPlayerInfo(): the first such call in a run loads the progress, and the
  // lock is decided from the saved level.
  startSceneController(engine());
  GetPlayerInfo();
}

void Velk_PlayerSelection::InitializeGame() { InitializeGameOnce(engine()); }

void Velk_PlayerSelection::GetPlayerInfo() {
  Selection_Elements& ui = Selection_UI;
  // An empty list gives -1, so index 0 fails the range check below and both arrows are hidden.
  const int last = static_cast<int>(Players.size()) - 1;
  auto arrows = [&] {
    engine::fields::show(ui.PrevBtn, current != 0);
    engine::fields::show(ui.NextBtn, current < last);
  };
  if (current < 0 || current > last) {  // no fighters at all: nothing to play
    if (ui.InfoText) ui.InfoText->text.clear();
    engine::fields::setInteractable(ui.PlayBtn, false);
    arrows();
    return;
  }

  for (int i = 0; i <= last; ++i)
    if (Players[i].PlayerObject) Players[i].PlayerObject->setActive(i == current);

  PlayerAttributes& p = Players[current];
  if (ui.Speed_Bar) ui.Speed_Bar->setFillAmount(static_cast<float>(p.Speed) / 100.0f);
  if (ui.Handling_Bar) ui.Handling_Bar->setFillAmount(static_cast<float>(p.Handling) / 100.0f);
  if (ui.Acceleration_Bar) ui.Acceleration_Bar->setFillAmount(static_cast<float>(p.Acceleration) / 100.0f);

  // Locked only while the saved level is strictly below the one required.
  const SaveData* save = SaveData::Loaded();
  // Without a loaded save nothing is locked. A fighter that requires level 5 is shut at a saved 4
  // and open at 5.
  p.Locked = save && save->Level < p.LevelRequired;
  engine::fields::setText(ui.InfoText, p.Locked ? p.Info : "");
  engine::fields::setInteractable(ui.PlayBtn, !p.Locked);
  arrows();
}

// The buttons are hidden at the ends of the list; a press that would leave it
// anyway (a stray shortcut, a scripted press) keeps the fighter on screen.
void Velk_PlayerSelection::Previous() {
  if (current <= 0) return;
  current -= 1;
  GetPlayerInfo();
}

void Velk_PlayerSelection::Next() {
  if (current + 1 >= static_cast<int>(Players.size())) return;
  current += 1;
  GetPlayerInfo();
}

void Velk_PlayerSelection::PlayLevel() {
  GameManager& bridge = GameManager::Instance();
  bridge.SessionStatus = 1;
  // Fighter numbers count from 1, so index 0 is stored as 1. The main menu's CONTINUE reads the
  // same number back from the preferences.
  bridge.CurrentPlayer = current + 1;
  engine::Prefs::setInt(frontend::kLastFighterKey, bridge.CurrentPlayer);
  engine::fields::show(Selection_UI.LoadingScreen, true);
  startRoutine(LevelStart());
}

engine::Routine Velk_PlayerSelection::LevelStart() {
  return frontend::loadBehindScreen(engine(), LoadingSequence, NextScene, async);
}

void Velk_PlayerSelection::update() { frontend::showLoadProgress(async.get(), Selection_UI.FillBar); }

void Velk_PlayerSelection::BackBtn() { engine().loadScene(sceneName(PreviousScene)); }
