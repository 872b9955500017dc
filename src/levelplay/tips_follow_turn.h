#pragma once
// Keeps the level's tips card to the player's own turn: a tip that is up, or
// due, shows only while the player is aiming, and waits out the strike and
// the opponent's turn hidden, to come back with the next turn until its
// button dismisses it. So a tip never stands over the opponent's slap, and
// the tips keep their order and their buttons.
#include "engine/component.h"

class GameTutorial;
namespace engine {
class GameObject;
}

class TipsFollowTurn : public engine::Component {
 public:
  const GameTutorial* tutorial = nullptr;
  engine::GameObject* panel = nullptr;  // the tutorial's MsgPanel

  void lateUpdate() override;
};
