#pragma once
// The computer opponent: scales its health and blows to the saved level,
// strikes with a random strength when the referee gives it the turn, takes
// the player's blows (doubled when a power hit lands), counts its health bar
// down and, when knocked out, pulls the camera back.
#include <array>
#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Text;
}  // namespace engine
class GameController;

class AiFight : public engine::Component {
 public:
  std::int32_t TotalHealth = 0;  // the scene's base value until start-up scales it to the level
  std::int32_t AiHealth = 0;     // may go below zero on the knock-out blow

  // Damage of the opponent's current strike. Lives for the whole run.
  static inline std::int32_t power = 0;

  std::int32_t HighDamage = 0;  // exclusive upper bound of the blows; scaled at start-up
  engine::Image* EnemyHealthImage = nullptr;
  engine::Text* EnemyHealthText = nullptr;
  engine::GameObject* Head = nullptr;  // sphere collider + DamageEnemy
  engine::GameObject* Hand = nullptr;  // sphere collider, tagged "Enemy Hand"

  // The opponent has been knocked out. Lives for the whole run.
  static inline bool death = false;

  std::string hitSound;
  std::string crySound;
  std::string introSound;

  // ---- engine hooks
  void start() override;
  void update() override;  // the camera pull-back

  // ---- operations
  void AiAttack();
  void AiDamage();

  // The inclusive lower bound of the blows, for the state line and tests.
  std::int32_t lowestDamage() const { return lowDamage; }

 private:
  engine::Routine waitStartSound();
  engine::Routine wait();
  engine::Routine wait1();
  engine::Routine waitsound();
  engine::Routine waitcountHealth(int beforEnemyHealth);

  GameController* gameController = nullptr;
  engine::Animator* animator = nullptr;
  engine::Animator* playerAnimator = nullptr;
  std::int32_t lowDamage = 0;
  engine::AudioSource* audioSource = nullptr;
  engine::AudioSource* PlayerAudioSource = nullptr;
  std::array<std::string, 6> hits{"hit1", "hit2", "hit3", "hit4", "hit5", "hit6"};
  std::array<std::string, 7> actions{"action1", "action2", "action3", "action4", "action5", "action6", "action7"};
};
