#pragma once
// The level selection: a panel of numbered level buttons, found under
// LevelsPanel, ordered by the numbers in their names and opened by the saved
// progress (Locked) or up to PlayableLevels. An open level writes the choice
// into the play bridge and loads the next scene in the background behind a
// loading screen. The back button, and on Android the back key, go back.
#include <cstdint>
#include <memory>
#include <vector>

#include "bridge/level_records.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/ui.h"

class Velk_LevelSelection : public engine::Component {
 public:
  Scenes PreviousScene = Scenes::PlayerSelection;
  Scenes NextScene = Scenes::GamePlay;
  bool Locked = false;              // true: levels open with the saved progress
  std::int32_t PlayableLevels = 6;  // buttons, from the first, that can be open at all
  engine::GameObject* LoadingScreen = nullptr;
  engine::GameObject* LevelsPanel = nullptr;
  engine::Slider* FillBar = nullptr;
  engine::AudioSource* ButtonClick = nullptr;
  bool LoadingSequence = false;  // 3 s on the loading screen before the load starts

  void start() override;
  void update() override;

  void InitializeGame();
  void CacheButtons();
  void LevelsInit();
  void PlayLevel(int level);
  void BackBtn();
  engine::Routine LevelStart();

  // The level buttons in level order: position i starts level i + 1.
  const std::vector<engine::Button*>& levelButtons() const { return LevelButtons; }
  engine::SceneLoad* backgroundLoad() const { return async.get(); }

 private:
  std::vector<engine::Button*> LevelButtons;
  std::shared_ptr<engine::SceneLoad> async;
};
