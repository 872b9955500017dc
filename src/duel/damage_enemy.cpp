#include "duel/damage_enemy.h"

#include "duel/ai_fight.h"
#include "duel/duel_support.h"
#include "engine/device.h"

// The tag test is the only filter: the referee's collider switching keeps
// blows inside their turn, and every contact begin counts on its own.
void DamageEnemy::onContactBegin(engine::GameObject& other) {
  if (other.tag != "Player Hand") return;
  engine().device().vibrate();
  if (auto* ai = duel::sceneInstance<AiFight>(engine())) ai->AiDamage();
  duel::spawnHitEffect(engine(), other, particles);
}

std::unique_ptr<engine::Component> DamageEnemy::clone() const {
  auto c = std::make_unique<DamageEnemy>();
  c->particles = particles;
  return c;
}
