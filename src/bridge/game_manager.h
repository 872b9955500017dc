#pragma once
// The play bridge: the play state that outlives scene loads. It carries the
// menus' choices into the gameplay scene, remembers whether the progress has
// been loaded in this run, and holds the level's task count and loss status.
// Gameplay code reports through it; the bridge hands each report to the level
// controller of the loaded scene (the object tagged "GameController").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bridge/level_reports.h"

namespace engine {
class Engine;
}

class GameManager {
 public:
  // The one bridge of the run, created on first use.
  static GameManager& Instance();

  bool Initialized = false;               // the saved progress has been loaded in this run
  std::int32_t CurrentLevel = 1;          // level number chosen for play, from 1
  std::int32_t CurrentPlayer = 1;         // player number chosen for play, from 1
  std::optional<std::string> GameStatus;  // absent while playing; "Loose" once lost
  std::int32_t Objectives = 0;            // tasks of the current level still to do
  std::int32_t SessionStatus = 0;         // 1 once a selection screen has started play
  bool SessionAd = false;                 // the offer wall's rewarded offer was taken in this run
  // CurrentLevel names a level picked for play (the level grid, CONTINUE, or
  // a level already set up in this run); until then the saved level is played.
  bool LevelChosen = false;

  // One task done: lowers Objectives (never below 0), then asks the level
  // controller to check the level.
  void TaskComplete(engine::Engine& e);
  // The level is lost for reason reasonIndex; only the first report of a level counts.
  void GameLoose(engine::Engine& e, int reasonIndex);
  void SwitchPlayer(engine::Engine& e, int index, bool active);
  void PauseTimer(engine::Engine& e);
  void ResumeTimer(engine::Engine& e);
  // Called by the coin store after a purchase; nothing to refresh here.
  void UpdateInventory();

  // The level controller of the loaded scene, looked up afresh at every call;
  // null outside the gameplay scene.
  static LevelReports* levelController(engine::Engine& e);

  // Watches every report handed to the level controller: the operation's name
  // and its arguments. For tests and traces; empty in the game.
  struct Forwarded {
    std::string operation;  // "OnLevelCheck", "SwitchPlayer", "PauseTimer", "ResumeTimer"
    int index = 0;
    bool active = false;
  };
  static inline std::function<void(const Forwarded&)> forwardWatcher;

 private:
  static inline std::unique_ptr<GameManager> instance;
  // The controller for a report, or null after a warning naming the report.
  static LevelReports* controllerFor(engine::Engine& e, const char* operation);
  static void watch(const char* operation, int index = 0, bool active = false);
};
