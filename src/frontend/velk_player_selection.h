#pragma once
// The player selection: the fighters one at a time with three rating bars,
// locked until the saved progress reaches the level each one requires. Play
// writes the choice into the play bridge and loads the next scene in the
// background behind a loading screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bridge/level_records.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/ui.h"

// One selectable fighter.
struct PlayerAttributes {
  std::string Name;  // shown beside the model; the controller does not read it
  std::string Info;  // shown while the fighter is locked: what unlocks it
  engine::GameObject* PlayerObject = nullptr;
  std::int32_t Speed = 0;          // 0 to 100
  std::int32_t Handling = 0;       // 0 to 100
  std::int32_t Acceleration = 0;   // 0 to 100
  bool Locked = false;             // rewritten each time the fighter is shown
  std::int32_t LevelRequired = 0;  // saved level from which the fighter can be played
};

// The screen's widgets.
struct Selection_Elements {
  engine::GameObject* LoadingScreen = nullptr;
  engine::Slider* FillBar = nullptr;
  engine::Image* Speed_Bar = nullptr;
  engine::Image* Handling_Bar = nullptr;
  engine::Image* Acceleration_Bar = nullptr;
  engine::Text* InfoText = nullptr;
  engine::Button* PlayBtn = nullptr;
  engine::GameObject* NextBtn = nullptr;
  engine::GameObject* PrevBtn = nullptr;
};

class Velk_PlayerSelection : public engine::Component {
 public:
  Scenes PreviousScene = Scenes::MainMenu;
  Scenes NextScene = Scenes::LevelSelection;
  Selection_Elements Selection_UI;
  std::vector<PlayerAttributes> Players;  // entry i is the level controller's fighter i
  bool LoadingSequence = false;           // 3 s on the loading screen before the load starts

  void start() override;
  void update() override;

  void InitializeGame();
  void GetPlayerInfo();
  // Bound to the screen's buttons.
  void Previous();
  void Next();
  void PlayLevel();
  void BackBtn();
  engine::Routine LevelStart();

  int currentIndex() const { return current; }
  // The background load once play has started, else null.
  engine::SceneLoad* backgroundLoad() const { return async.get(); }

 private:
  std::shared_ptr<engine::SceneLoad> async;
  std::int32_t current = 0;
};
