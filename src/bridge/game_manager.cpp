/*
 * Applies each gameplay report to the play state where it changes it, then passes it to the
 * LevelReports component found by tag at that moment. State changes come before the lookup, so
 * they hold even in a scene without a controller, where forwarding ends in a warning. The watcher
 * hears a report just before the controller acts on it, and hears nothing when there is no
 * controller.
 */
#include "bridge/game_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/static_state.h"

namespace {
// A fresh run starts with a fresh bridge. The instance is refilled in place so
// that nothing can be left holding a dead one.
const engine::StaticState::Reset kClassState([] {
  GameManager& bridge = GameManager::Instance();
  bridge = GameManager();
  // Static, so the assignment above does not touch it; a watcher left set would carry over into
  // the next run.
  GameManager::forwardWatcher = nullptr;
});
}  // namespace

GameManager& GameManager::Instance() {
  if (!instance) instance = std::make_unique<GameManager>();
  return *instance;
}

LevelReports* GameManager::levelController(engine::Engine& e) {
  engine::GameObject* holder = e.findWithTag("GameController");
  return holder ? holder->getComponent<LevelReports>() : nullptr;
}

LevelReports* GameManager::controllerFor(engine::Engine& e, const char* operation) {
  LevelReports* controller = levelController(e);
  if (!controller)
    engine::Log::warning(std::string("No level controller in this scene (no object tagged \"GameController\" with a "
                                     "Velk_GameController): ") +
                         operation + " ignored");
  return controller;
}

void GameManager::watch(const char* operation, int index, bool active) {
  if (forwardWatcher) forwardWatcher(Forwarded{operation, index, active});
}

void GameManager::TaskComplete(engine::Engine& e) {
  // Lowered before the check, so a controller reading Objectives sees this task as done: 1 becomes
  // 0, then OnLevelCheck(0) runs. At 0 the count stays, but the check is still sent.
  if (Objectives > 0) --Objectives;
  if (auto* controller = controllerFor(e, "TaskComplete")) {
    watch("OnLevelCheck", 0);
    controller->OnLevelCheck(0);
  }
}

void GameManager::GameLoose(engine::Engine& e, int reasonIndex) {
  if (GameStatus == "Loose") {
    engine::Log::warning("Game loose being called multiple times !");
    return;
  }
  // Set before forwarding, so a GameLoose call made from inside OnLevelCheck stops at the test
  // above.
  GameStatus = "Loose";
  if (auto* controller = controllerFor(e, "GameLoose")) {
    watch("OnLevelCheck", reasonIndex);
    controller->OnLevelCheck(reasonIndex);
  }
}

void GameManager::SwitchPlayer(engine::Engine& e, int index, bool active) {
  if (auto* controller = controllerFor(e, "SwitchPlayer")) {
    watch("SwitchPlayer", index, active);
    controller->SwitchPlayer(index, active);
  }
}

void GameManager::PauseTimer(engine::Engine& e) {
  if (auto* controller = controllerFor(e, "PauseTimer")) {
    watch("PauseTimer");
    controller->setTimerPaused(true);
  }
}

void GameManager::ResumeTimer(engine::Engine& e) {
  if (auto* controller = controllerFor(e, "ResumeTimer")) {
    watch("ResumeTimer");
    controller->setTimerPaused(false);
  }
}

void GameManager::UpdateInventory() {}
