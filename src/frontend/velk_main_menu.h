#pragma once
// The main menu's controller: the hub between the splash and play. It loads
// the progress if no scene has yet in this run and offers the menu's
// operations: play, the store review prompt, quit and wiping the progress.
// On an Android phone the back key opens the exit dialogue.
#include <vector>

#include "bridge/level_records.h"
#include "engine/component.h"

namespace engine {
class GameObject;
}

class Velk_MainMenu : public engine::Component {
 public:
  Scenes NextScene = Scenes::PlayerSelection;
  engine::GameObject* HelpScreen = nullptr;    // hidden at start; shown and hidden by its own buttons
  engine::GameObject* ExitDialogue = nullptr;  // hidden at start; the back key shows it
  // The level each fighter needs (fighter number n is entry n - 1): CONTINUE
  // takes the last fighter only while the saved level has it unlocked.
  std::vector<int> FighterLevelRequired;

  void start() override;
  void update() override;

  void InitializeGame();
  void InitializeUI();

  // Bound to the menu's controls.
  void PlayBtn();
  // One tap back into the fight: the next unbeaten level (the saved one) with
  // the last fighter picked, straight into the gameplay scene.
  void ContinueBtn();
  // The fighter number CONTINUE plays: the last one picked, else the first.
  int continueFighter() const;
  void ShowRateUs();
  void Exit();
  // Deletes the save file and starts a new game's record (written at once).
  void ResetSaveData();
  void MoreFunBtn();
};
