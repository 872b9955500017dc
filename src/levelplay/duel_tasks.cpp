#include "levelplay/duel_tasks.h"

#include "bridge/game_manager.h"
#include "duel/ai_fight.h"
#include "duel/duel_support.h"
#include "duel/player_controller.h"
#include "engine/engine.h"
#include "levelplay/game_tutorial.h"
#include "levelplay/velk_game_controller.h"

namespace {
bool shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

// Remembered by id: a scan of every object for it, each frame, was half of
// what a duel's frame cost. A controller that is hidden or going is looked
// for again, as before.
Velk_GameController* DuelTasks::levelController() {
  engine::GameObject* o = engine().byId(levelId_);
  if (o && !o->destroying() && o->activeInHierarchy())
    if (auto* level = o->getComponent<Velk_GameController>()) return level;
  Velk_GameController* level = engine().findObjectOfType<Velk_GameController>();
  levelId_ = level ? level->gameObject().id() : 0;
  return level;
}

void DuelTasks::update() {
  const Velk_GameController* level = levelController();
  if (!level || !level->levelReady()) return;
  GameManager& bridge = GameManager::Instance();
  if (bridge.GameStatus == "Loose") return;

  if (playerController::death && shown(failPannel)) {
    if (!lossReported_) bridge.GameLoose(engine(), KnockOutReason);
    lossReported_ = true;
    return;
  }
  if (bridge.Objectives <= 0) return;

  // The task on offer is the last one whose instruction is shown.
  const int n = level->currentLevelNumber();
  const int task = level->finishCount() - 1;
  if (n < 1 || n > static_cast<int>(Goals.size())) return;
  const std::vector<TaskGoal>& goals = Goals[n - 1];
  if (task < 0 || task >= static_cast<int>(goals.size())) return;

  bool done = false;
  switch (goals[task]) {
    case TaskGoal::FirstSlap: {
      const AiFight* enemy = duel::sceneInstance<AiFight>(engine());
      done = enemy && enemy->AiHealth < enemy->TotalHealth;
      break;
    }
    case TaskGoal::KnockOut: done = AiFight::death && shown(completePannel); break;
    case TaskGoal::Tutorial:
      // The tutorial reports itself; a player who wins without reading it
      // to the end has learnt the lesson all the same.
      done = AiFight::death && shown(completePannel);
      if (done)
        if (GameTutorial* tutorial = engine().findObjectOfType<GameTutorial>()) tutorial->gameObject().setActive(false);
      break;
  }
  if (done) bridge.TaskComplete(engine());
}

bool DuelTasks::winCompletesLevel(const Velk_GameController& level) const {
  const GameManager& bridge = GameManager::Instance();
  if (!level.levelReady() || bridge.GameStatus == "Loose" || bridge.Objectives <= 0) return false;
  const int n = level.currentLevelNumber();
  const int task = level.finishCount() - 1;
  return n >= 1 && n <= static_cast<int>(Goals.size()) && task >= 0 && task < static_cast<int>(Goals[n - 1].size());
}

void DuelTasks::onApplicationPause(bool paused) {
  if (!paused || !AiFight::death) return;
  if (Velk_GameController* level = levelController(); level && winCompletesLevel(*level)) level->payTimeBonus();
}
