#pragma once
// Contact detector on the player's head: a touch by the opponent's hand lands
// the opponent's blow.
#include "engine/engine.h"

class DamagePlayer : public engine::Component {
 public:
  engine::GameObject* particles = nullptr;  // only its rotation is used: the hit effect's orientation
  void onContactBegin(engine::GameObject& other) override;
  std::unique_ptr<engine::Component> clone() const override;
};
