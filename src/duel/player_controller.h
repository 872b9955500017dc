#pragma once
// The player's fighter: takes its health from the saved progress, fires the
// strike once the player has tapped (or at once while an earned power hit is
// pending), takes the opponent's blows, counts its health bar down and, when
// knocked out, pulls the camera back.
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

class playerController : public engine::Component {
 public:
  // The player's turn is open: the meter runs and a strike may fire. Lives for the whole run.
  static inline bool action = false;

  std::int32_t playerHealth = 0;  // may go below zero on the knock-out blow
  std::int32_t TotalHealth = 0;
  engine::Image* PlayerHealthImage = nullptr;
  engine::Text* PlayerHealthText = nullptr;
  engine::GameObject* downPannel = nullptr;  // hidden for good at the first strike
  engine::GameObject* particles = nullptr;   // the hit-effect template, for blows on either fighter
  engine::GameObject* Head = nullptr;        // sphere collider + DamagePlayer
  engine::GameObject* Hand = nullptr;        // sphere collider, tagged "Player Hand"

  // The player's fighter has been knocked out. Lives for the whole run.
  static inline bool death = false;

  std::string HitSound;
  std::string CrySound;
  engine::GameObject* fireHand = nullptr;  // optional: the burning hand of a pending power hit

  // ---- engine hooks
  void start() override;
  void update() override;                    // the camera pull-back
  void fixedUpdate() override { Attack(); }  // the strike

  // ---- operations
  void DemagePlayer(int demage);
  void updateText();

 private:
  void Attack();
  engine::Routine wait();
  engine::Routine wait1();
  engine::Routine waitSound();
  engine::Routine waitcountHealth(int beforPlayerHealth);

  GameController* gameController = nullptr;
  engine::Animator* animator = nullptr;
  engine::Animator* enemyAnimator = nullptr;
  engine::AudioSource* audioSource = nullptr;
  std::array<std::string, 8> actions{"action1", "action2", "action3", "action4",
                                     "action5", "action6", "action7", "action8"};
  std::array<std::string, 6> hits{"hit1", "hit2", "hit3", "hit4", "hit5", "hit6"};
};
