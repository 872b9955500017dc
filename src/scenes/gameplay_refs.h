#pragma once
// Objects that one half of the gameplay scene builds and the other half wires
// into its fields. The duel stage fills its part first, then the level frame.
namespace engine { class GameObject; }

namespace scenes {

struct GamePlayRefs {
  // Built by the duel stage.
  engine::GameObject* playerFighter = nullptr;   // the player's fighter body
  engine::GameObject* enemyFighter = nullptr;
  engine::GameObject* duelCanvas = nullptr;      // root of the duel screen's UI
  engine::GameObject* touchPannel = nullptr;     // the tap surface
  engine::GameObject* mainCamera = nullptr;      // "MainCamera"
  engine::GameObject* gamePannel = nullptr;      // the duel screen's main panel, opened after the intro
  // The duel's win panel may carry the level controller's next-level and
  // reset buttons ("NextButton", "ReSetButton"); left null, the level frame
  // puts them on its own completion dialogs.
  engine::GameObject* NextButton = nullptr;
  engine::GameObject* ReSetButton = nullptr;
};

}  // namespace scenes
