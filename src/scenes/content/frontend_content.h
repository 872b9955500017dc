#pragma once
// The screens before play as read from content/frontend.json: where each
// screen goes next and back, the splash's time, the selectable fighters
// with their ratings and unlock levels, the level buttons and every text
// the screens show.
#include <string>
#include <vector>

#include "bridge/level_records.h"
#include "engine/math.h"

namespace scenes {

struct SelectableFighter {
  std::string Name;
  std::string Info;
  int Speed = 0, Handling = 0, Acceleration = 0;
  int LevelRequired = 1;
  engine::Color color{0.2f, 0.48f, 0.92f, 1};  // the fighter's shirt on the portrait
};

struct SplashContent {
  Scenes NextScene = Scenes::MainMenu;
  float WaitTime = 2.5f;
  std::string title = "SLAP DUEL";
  std::string tagline = "Time it right. Slap it hard.";
  std::string footer = "Loading...";
};

struct MenuContent {
  Scenes NextScene = Scenes::PlayerSelection;
  std::string title = "SLAP DUEL", subtitle = "The slapping championship";
  std::string play = "PLAY", rate = "RATE US", help = "HOW TO PLAY", quit = "QUIT", reset = "Reset progress";
  std::string settings = "SETTINGS";
  std::string continuePlay = "CONTINUE";
  std::string helpTitle = "HOW TO PLAY";
  std::string helpText = "Tap when the power meter is near the middle for your hardest slap.";
  std::string helpClose = "GOT IT";
  std::string exitTitle = "LEAVING?", exitMessage = "Do you really want to quit Slap Duel?";
  std::string exitYes = "QUIT", exitNo = "STAY";
  std::string resetTitle = "RESET PROGRESS?";
  std::string resetMessage = "Your levels, coins and boosts will be lost. This cannot be undone.";
  std::string resetYes = "RESET", resetNo = "CANCEL";
};

struct PlayerSelectionContent {
  Scenes PreviousScene = Scenes::MainMenu;
  Scenes NextScene = Scenes::LevelSelection;
  bool LoadingSequence = false;
  std::vector<SelectableFighter> Players;
  std::string title = "CHOOSE YOUR FIGHTER", play = "FIGHT";
  std::string speed = "SPEED", handling = "AIM", acceleration = "STRENGTH";
  std::string loading = "Loading...";
};

struct LevelSelectionContent {
  Scenes PreviousScene = Scenes::PlayerSelection;
  Scenes NextScene = Scenes::GamePlay;
  bool Locked = true;
  int PlayableLevels = 6;
  bool LoadingSequence = false;
  int LevelButtons = 6;
  std::string title = "SELECT LEVEL", level = "LEVEL", loading = "Loading...";
};

struct FrontendContent {
  std::string file;
  SplashContent splash;
  MenuContent menu;
  PlayerSelectionContent players;
  LevelSelectionContent levels;
};

// Reads and checks one front-end file. On a broken file answers false with
// one line naming the file, the JSON path and what was expected; `out` is kept.
bool readFrontendContent(const std::string& file, FrontendContent& out, std::string& error);

// The content loader: reads frontend.json from the content folder.
bool loadFrontendContent(std::string& error);

// The loaded content; read from the content folder on first use when no
// loader has run (tests building scenes directly). When that fails the error
// is logged and the built-in settings stand, with one fighter, so the menus
// still come up.
const FrontendContent& frontendContent();
// Replaces the loaded content (tests with their own fighters and buttons).
void setFrontendContent(FrontendContent content);

}  // namespace scenes
