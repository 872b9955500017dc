#include "duel/damage_player.h"

#include "duel/ai_fight.h"
#include "duel/duel_support.h"
#include "duel/player_controller.h"
#include "engine/device.h"

// The tag test is the only filter: the referee's collider switching keeps
// blows inside their turn, and every contact begin counts on its own.
void DamagePlayer::onContactBegin(engine::GameObject& other) {
  if (other.tag != "Enemy Hand") return;
  engine().device().vibrate();
  if (auto* player = duel::sceneInstance<playerController>(engine())) player->DemagePlayer(AiFight::power);
  duel::spawnHitEffect(engine(), other, particles);
}

std::unique_ptr<engine::Component> DamagePlayer::clone() const {
  auto c = std::make_unique<DamagePlayer>();
  c->particles = particles;
  return c;
}
