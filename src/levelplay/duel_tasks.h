#pragma once
// The level's tasks as the duel fulfils them. The duel settles its own end;
// this scene component watches it and reports to the play bridge, as a
// player's control would: the task that asks for a first landed slap when the
// opponent first loses health, the task that asks for a knock-out once the
// duel's win panel is up (its payout made), and the level as lost, with the
// knock-out reason, once the duel's loss panel is up. A task done by a
// tutorial is left to the tutorial, unless the duel is won first.
#include <cstdint>
#include <vector>

#include "engine/component.h"

namespace engine {
class GameObject;
}

class Velk_GameController;

enum class TaskGoal { KnockOut, FirstSlap, Tutorial };

class DuelTasks : public engine::Component {
 public:
  std::vector<std::vector<TaskGoal>> Goals;      // level n's tasks are entry n - 1, in order
  engine::GameObject* completePannel = nullptr;  // the duel's win panel
  engine::GameObject* failPannel = nullptr;      // the duel's loss panel
  int KnockOutReason = 1;                        // the loss reason of a knocked-out player

  void update() override;
  // Leaving the app after the player's knock-out, before the win panel: a
  // win that will complete the level pays its fast-win bonus now.
  void onApplicationPause(bool paused) override;

 private:
  Velk_GameController* levelController();
  // Whether a won duel will complete the level: every task left is one the
  // win fulfils (each goal is), and the level is not lost.
  bool winCompletesLevel(const Velk_GameController& level) const;

  bool lossReported_ = false;
  std::uint64_t levelId_ = 0;
};
