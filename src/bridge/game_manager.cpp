#include "bridge/game_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/static_state.h"

namespace {
// A fresh run starts with a fresh bridge. The instance is refilled in place so
// that nothing can be left holding a dead one.
const bool resetRegistered = engine::StaticState::onReset([] {
  GameManager& bridge = GameManager::Instance();
  bridge = GameManager();
  GameManager::forwardWatcher = nullptr;
});
}  // namespace

GameManager& GameManager::Instance() {
  if (!instance) instance = std::make_unique<GameManager>();
  return *instance;
}

LevelReports* GameManager::levelController() {
  engine::Engine* e = engine::Engine::current();
  return e ? levelController(*e) : nullptr;
}

LevelReports* GameManager::levelController(engine::Engine& e) {
  engine::GameObject* holder = e.findWithTag("GameController");
  return holder ? holder->getComponent<LevelReports>() : nullptr;
}

LevelReports* GameManager::controllerFor(const char* operation) {
  LevelReports* controller = levelController();
  if (!controller)
    engine::Log::warning(std::string("No level controller in this scene (no object tagged \"GameController\" with a "
                                     "Velk_GameController): ") +
                         operation + " ignored");
  return controller;
}

void GameManager::watch(const char* operation, int index, bool active) {
  if (forwardWatcher) forwardWatcher(Forwarded{operation, index, active});
}

void GameManager::TaskComplete() {
  if (Objectives > 0) --Objectives;
  if (auto* controller = controllerFor("TaskComplete")) {
    watch("OnLevelCheck", 0);
    controller->OnLevelCheck(0);
  }
}

void GameManager::GameLoose(int reasonIndex) {
  if (GameStatus == "Loose") {
    engine::Log::warning("Game loose being called multiple times !");
    return;
  }
  GameStatus = "Loose";
  if (auto* controller = controllerFor("GameLoose")) {
    watch("OnLevelCheck", reasonIndex);
    controller->OnLevelCheck(reasonIndex);
  }
}

void GameManager::SwitchPlayer(int index, bool active) {
  if (auto* controller = controllerFor("SwitchPlayer")) {
    watch("SwitchPlayer", index, active);
    controller->SwitchPlayer(index, active);
  }
}

void GameManager::PauseTimer() {
  if (auto* controller = controllerFor("PauseTimer")) {
    watch("PauseTimer");
    controller->setTimerPaused(true);
  }
}

void GameManager::ResumeTimer() {
  if (auto* controller = controllerFor("ResumeTimer")) {
    watch("ResumeTimer");
    controller->setTimerPaused(false);
  }
}

void GameManager::UpdateInventory() {}
