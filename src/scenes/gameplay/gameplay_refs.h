#pragma once
// Objects that one half of the gameplay scene builds and the other half wires
// into its fields. The duel stage fills its part first, then the level frame.
#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace scenes {

struct GamePlayRefs {
  // Built by the duel stage.
  engine::GameObject* playerFighter = nullptr;  // the player's fighter body
  engine::GameObject* enemyFighter = nullptr;
  // Every selectable fighter's body by its object name in the level content;
  // the one the set-up will place is the duel's own fighter.
  std::map<std::string, engine::GameObject*> fighters;
  engine::GameObject* duelCanvas = nullptr;   // root of the duel screen's UI
  engine::GameObject* touchPannel = nullptr;  // the tap surface
  engine::GameObject* mainCamera = nullptr;   // "MainCamera"
  engine::GameObject* gamePannel = nullptr;   // the duel screen's main panel, opened after the intro
  // The duel's win panel may carry the level controller's next-level and
  // reset buttons ("NextButton", "ReSetButton"); left null, the level frame
  // puts them on its own completion dialogs.
  engine::GameObject* NextButton = nullptr;
  engine::GameObject* ReSetButton = nullptr;

  // More of the duel stage, for the level frame to wire: the tap surface
  // above, the power-hit offer, the end panels with their rewarded-video coin
  // offers, retry and main-menu buttons, and the duel camera's rig (its
  // Animator turns "MainCamera" between the sides). The duel stage builds its
  // buttons unbound: what a press does belongs to the level controller.
  // The duel screen keeps y 0..390 free for the level's top bar and name tag,
  // and leaves y 610..700 left of x 780 and the sides of y 1180..1420 to the
  // audience display and the boost buttons.
  engine::GameObject* powerHitButton = nullptr;
  engine::GameObject* completePannel = nullptr;
  engine::GameObject* failPannel = nullptr;
  engine::GameObject* retryButton = nullptr;
  engine::GameObject* ShowRateUs = nullptr;  // on the win panel
  engine::GameObject* winMainMenu = nullptr;
  engine::GameObject* lossMainMenu = nullptr;
  engine::GameObject* GetRewardComplete = nullptr;
  engine::GameObject* GetRewardFail = nullptr;
  engine::GameObject* duelCamera = nullptr;
};

}  // namespace scenes
