/*
 * Runs the player's side of a turn-based slap duel. Each fixed step tries the strike, which goes
 * through only while the turn is open and a strike is requested; firing it closes the turn and
 * starts the timed routines that hand the duel to the opponent. A blow taken lowers the health at
 * once and leaves the bar and the cry to routines. The components looked up in start() may be
 * null, so their uses are guarded.
 */
#include "duel/player_controller.h"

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
const engine::StaticState::Reset kClassState([] {
  playerController::action = false;
  playerController::death = false;
});

engine::Animator* animatorOf(engine::GameObject* o) {
  return o ? o->getComponentInChildren<engine::Animator>() : nullptr;
}
}  // namespace

void playerController::start() {
  TotalHealth = SaveData::CurrentOrNew().PlayerHealth;
  // Class-level, so it outlives the component: left true from an earlier duel, it would have
  // update() pull the camera back from the first frame.
  death = false;
  playerHealth = TotalHealth;
  action = true;  // the duel opens on the player's turn
  animator = animatorOf(&gameObject());
  gameController = duel::sceneInstance<GameController>(engine());
  audioSource = gameObject().getComponent<engine::AudioSource>();
  duel::setSphereCollider(Head, false);
  updateText();
  enemyAnimator = animatorOf(engine().findWithTag("Enemy"));
}

void playerController::update() {
  if (death) duel::pullBackMainCamera(engine());
}

void playerController::Attack() {
  if (!action) return;
  if (duel::StrikeFlags::powerHit) {
    duel::StrikeFlags::slap = true;
    engine::fields::show(fireHand, true);
  }
  if (!duel::StrikeFlags::slap) return;
  const int r = engine().random().range(0, static_cast<int>(actions.size()));
  if (animator) animator->SetTrigger(actions[r]);
  // The request is used up here, so one tap gives one strike.
  duel::StrikeFlags::slap = false;
  engine::fields::show(downPannel, false);
  action = false;  // the meter stops: power keeps the value of the strike
  startRoutine(wait());
  startRoutine(wait1());
  GameController::gameStart += 1;
}

void playerController::DemagePlayer(int demage) {
  const int r = engine().random().range(0, static_cast<int>(hits.size()));
  // Kept for the count-down, which starts after playerHealth has changed: a blow of 30 at 100
  // counts from 100 to 70.
  const int before = playerHealth;
  playerHealth = before - demage;
  // The casts keep the fraction: 30 left of 100 gives 0.3 and a hit reaction, where integer
  // division would give 0 and a knock-out.
  if (static_cast<float>(playerHealth) / static_cast<float>(TotalHealth) > 0.0f) {
    if (animator) animator->SetTrigger(hits[r]);
  } else {
    if (animator) animator->SetTrigger("death");
    if (enemyAnimator) enemyAnimator->SetTrigger("win");
    death = true;
  }
  if (audioSource) audioSource->playOneShot(HitSound);
  startRoutine(waitcountHealth(before));
  startRoutine(waitSound());
}

void playerController::updateText() {
  if (PlayerHealthImage) PlayerHealthImage->setFillAmount(duel::healthFill(playerHealth, TotalHealth));
  engine::fields::setText(PlayerHealthText, std::to_string(playerHealth));
}

engine::Routine playerController::wait() {
  co_await engine::wait(4.0);
  if (gameController) gameController->GameSwtichEnemy();
}

// The bool is up from 4 to 5 seconds after the strike, rising on the same delay after which wait()
// passes the turn.
engine::Routine playerController::wait1() {
  co_await engine::wait(4.0);
  if (enemyAnimator) enemyAnimator->SetBool("hits", true);
  co_await engine::wait(1.0);
  if (enemyAnimator) enemyAnimator->SetBool("hits", false);
}

engine::Routine playerController::waitSound() {
  co_await engine::wait(0.2);
  if (audioSource) audioSource->playOneShot(CrySound);
}

engine::Routine playerController::waitcountHealth(int beforPlayerHealth) {
  return duel::countHealthDown(beforPlayerHealth, playerHealth, TotalHealth, PlayerHealthImage, PlayerHealthText);
}
