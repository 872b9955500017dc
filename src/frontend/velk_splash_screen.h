#pragma once
// The splash screen's controller: puts the game into a running state, loads
// the saved progress once for the whole run of the app, keeps the splash up
// for WaitTime seconds of game time and then loads the next scene.
#include "bridge/level_records.h"
#include "engine/component.h"
#include "engine/routine.h"

class Velk_SplashScreen : public engine::Component {
 public:
  Scenes NextScene = Scenes::MainMenu;
  float WaitTime = 2.0f;  // seconds of scaled game time: a held game (time scale 0) holds the splash

  void start() override;
  // A new SaveData, loaded from the save file; marks the bridge Initialized.
  void InitializeGame();
  engine::Routine StartGame();
};
