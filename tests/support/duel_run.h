#pragma once
// The gameplay scene as the game builds it, started on a chosen saved level
// with the player's saved health and strength, plus the look-ups the duel
// tests share. A duel is played by frames: a tap presses the tap surface.
#include <string>

#include "app/duel_start.h"
#include "bridge/game_manager.h"
#include "duel/ai_fight.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "levelplay/velk_game_controller.h"
#include "persistence/save_data.h"
#include "support/fresh_run.h"

class DuelRun : public FreshRun {
 protected:
  app::RunOptions runOptions() const override {
    app::RunOptions o = FreshRun::runOptions();
    o.scenes = true;
    return o;
  }
  // Loads "GamePlay" with the progress already in memory (as after the splash screen).
  void startDuel(int level, int playerPower = 40, int playerHealth = 100) {
    app::startDuelAt(*eng, {.level = level, .health = playerHealth, .power = playerPower});
    game = eng->findObjectOfType<GameController>(true);
    player = eng->findObjectOfType<playerController>(true);
    enemy = eng->findObjectOfType<AiFight>(true);
    ASSERT_TRUE(game && player && enemy);
  }

  // The level's intro runs 4 s before the duel screen (and the tap surface) opens.
  void skipIntro() {
    while (!obj("touchPannel")->activeInHierarchy() && eng->time() < 10) eng->step();
  }

  engine::GameObject* obj(const std::string& name) const { return eng->find(name); }
  engine::Button* button(const std::string& name) const { return obj(name)->getComponent<engine::Button>(); }
  engine::Text* text(const std::string& name) const { return obj(name)->getComponent<engine::Text>(); }
  engine::Image* image(const std::string& name) const { return obj(name)->getComponent<engine::Image>(); }
  bool colliderOn(const std::string& name) const {
    return obj(name)->getComponent<engine::SphereCollider>()->isActiveAndEnabled();
  }
  engine::Animator& playerAnimator() const { return *player->gameObject().getComponent<engine::Animator>(); }
  engine::Animator& enemyAnimator() const { return *enemy->gameObject().getComponent<engine::Animator>(); }
  engine::Animator& cameraAnimator() const { return *game->CameraAnimator; }

  // Strikes drawn so far by a fighter's animator ("action1" ... "action8").
  static int strikes(const engine::Animator& a) {
    int n = 0;
    for (int i = 1; i <= 8; ++i) n += a.triggerCount("action" + std::to_string(i));
    return n;
  }
  // Presses the tap surface, as a touch or the space bar would.
  bool tap() { return button("touchPannel")->press(); }

  GameController* game = nullptr;
  playerController* player = nullptr;
  AiFight* enemy = nullptr;
};
