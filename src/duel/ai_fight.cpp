/*
 * Runs the opponent's side of the duel. start() scales health and blows to the level; after that
 * AiAttack() and AiDamage() are called from outside. Damage travels through static values:
 * AiAttack() leaves its roll in power for the contact on the player's head to read, and AiDamage()
 * subtracts what stands in GameController::power. Both return at once, and their delayed effects
 * run as routines side by side.
 */
#include "duel/ai_fight.h"

#include "duel/duel_support.h"
#include "duel/game_controller.h"
#include "duel/strike_flags.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "engine/static_state.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "persistence/save_data.h"

namespace {
// Both values outlive the component; start() clears only death, so power otherwise keeps the last
// strike's roll.
const engine::StaticState::Reset kClassState([] {
  AiFight::power = 0;
  AiFight::death = false;
});
}  // namespace

void AiFight::start() {
  death = false;
  gameController = duel::sceneInstance<GameController>(engine());
  // The level being played sets the opponent's strength.
  const int L = gameController ? gameController->playedLevel : SaveData::CurrentOrNew().Level;
  // Scales the scene's base in place, so a second run would add the bonus again. A base of 100
  // becomes 150 at level 3.
  TotalHealth = TotalHealth + 25 * L - 25;  // 25 more per level above the first
  AiHealth = TotalHealth;
  animator = gameObject().getComponentInChildren<engine::Animator>();
  if (EnemyHealthImage) EnemyHealthImage->setFillAmount(duel::healthFill(AiHealth, TotalHealth));
  engine::fields::setText(EnemyHealthText, std::to_string(AiHealth));
  duel::setSphereCollider(Hand, false);  // no blows from the opponent in the player's first turn
  // Blows span the 20 values below the upper bound, which gains 13 per level above the first.
  const int t = HighDamage + 13 * L;
  // With HighDamage 30 at level 3, t is 69 and the bounds become 36 and 56: blows of 36 to 55.
  HighDamage = t - 13;
  lowDamage = t - 33;
  audioSource = gameObject().getComponent<engine::AudioSource>();
  if (engine::GameObject* player = engine().findWithTag("Player")) {
    PlayerAudioSource = player->getComponent<engine::AudioSource>();
    playerAnimator = player->getComponentInChildren<engine::Animator>();
  }
  startRoutine(waitStartSound());
}

void AiFight::update() {
  if (death) duel::pullBackMainCamera(engine());
}

void AiFight::AiAttack() {
  const int r = engine().random().range(0, static_cast<int>(actions.size()));
  // Rolled before the animation starts, so the value is ready when the hand makes contact.
  power = engine().random().range(lowDamage, HighDamage);
  if (animator) animator->SetTrigger(actions[r]);
  startRoutine(wait());
  startRoutine(wait1());
}

void AiFight::AiDamage() {
  if (audioSource) audioSource->playOneShot(hitSound);
  const int r = engine().random().range(0, static_cast<int>(hits.size()));
  const int before = AiHealth;
  if (duel::StrikeFlags::powerHit) {
    // Doubled once; a second contact of the same strike deals the doubled value again.
    GameController::power = 2 * GameController::power;
    duel::StrikeFlags::powerHit = false;
  }
  AiHealth -= GameController::power;
  // Exactly zero health already counts as a knock-out.
  if (static_cast<float>(AiHealth) / static_cast<float>(TotalHealth) > 0.0f) {
    if (animator) animator->SetTrigger(hits[r]);
  } else {
    if (animator) animator->SetTrigger("death");
    if (playerAnimator) playerAnimator->SetTrigger("win");
    death = true;
  }
  // AiHealth already holds the reduced value, so the bar needs the old one to count from.
  startRoutine(waitcountHealth(before));
  startRoutine(waitsound());
}

engine::Routine AiFight::waitStartSound() {
  co_await engine::wait(1.0);
  if (PlayerAudioSource) PlayerAudioSource->playOneShot(introSound);
}

// The turn passes 3 seconds after the strike begins, whether or not it touched the player.
engine::Routine AiFight::wait() {
  co_await engine::wait(3.0);
  if (gameController) gameController->GameSwtichPlayer();
}

engine::Routine AiFight::wait1() {
  co_await engine::wait(3.0);
  if (playerAnimator) playerAnimator->SetBool("hits", true);
  co_await engine::wait(1.0);
  if (playerAnimator) playerAnimator->SetBool("hits", false);
}

engine::Routine AiFight::waitsound() {
  co_await engine::wait(0.3);
  if (PlayerAudioSource) PlayerAudioSource->playOneShot(crySound);
}

// The player's count-down, run on the opponent's bar and label.
engine::Routine AiFight::waitcountHealth(int beforEnemyHealth) {
  return duel::countHealthDown(beforEnemyHealth, AiHealth, TotalHealth, EnemyHealthImage, EnemyHealthText);
}
