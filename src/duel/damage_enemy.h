#pragma once
// Contact detector on the opponent's head: a touch by the player's hand lands
// the player's blow.
#include "engine/engine.h"

class DamageEnemy : public engine::Component {
 public:
  engine::GameObject* particles = nullptr;  // only its rotation is used: the hit effect's orientation
  void onContactBegin(engine::GameObject& other) override;
  std::unique_ptr<engine::Component> clone() const override;
};
