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
};

}  // namespace scenes
