#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/duel_staging.h"
#include "engine/device.h"
#include "support/duel_run.h"

namespace {

using RigClips = DuelRun;

double distance(const engine::Vec3& a, const engine::Vec3& b) { return (a - b).length(); }

// Every strike clip of the content carries the striking hand into the other
// fighter's head exactly once, between 0.4 s and 1.5 s after the trigger,
// and brings it back to rest. Blows land for real here (with no damage), so
// the struck fighter's reactions are part of the picture.
TEST_F(RigClips, EachStrikeMeetsTheOtherHeadOnceAndComesBack) {
  startDuel(1);
  // The game's own pose, without the breathing and sway drawn over it.
  eng->find("DuelFeel")->getComponent<DuelStaging>()->setEnabled(false);
  eng->step();
  playerController::action = false;  // the meter stands still at no power
  GameController::power = 0;
  AiFight::power = 0;
  for (const char* name : {"PlayerHead", "PlayerHand", "EnemyHead", "EnemyHand"})
    obj(name)->getComponent<engine::SphereCollider>()->setEnabled(true);

  struct Striker {
    engine::Animator* animator;
    const char* hand;
    int clips;
  };
  for (const Striker s : {Striker{&playerAnimator(), "PlayerHand", 8}, Striker{&enemyAnimator(), "EnemyHand", 7}}) {
    const engine::Vec3 rest = obj(s.hand)->transform().position();
    for (int i = 1; i <= s.clips; ++i) {
      const std::string clip = "action" + std::to_string(i);
      SCOPED_TRACE(std::string(s.hand) + " " + clip);
      s.animator->SetTrigger(clip);
      const double t0 = eng->time();
      const int before = eng->device().vibrations();
      std::vector<double> contacts;
      while (eng->time() - t0 < 3.0) {
        const int seen = eng->device().vibrations();
        eng->step();
        if (eng->device().vibrations() != seen) contacts.push_back(eng->time() - t0);
      }
      ASSERT_EQ(eng->device().vibrations() - before, 1);
      EXPECT_GE(contacts[0], 0.4);
      EXPECT_LE(contacts[0], 1.5);
      EXPECT_EQ(s.animator->playing(), "");
      EXPECT_LT(distance(obj(s.hand)->transform().position(), rest), 1e-3);
    }
  }
  EXPECT_EQ(enemy->AiHealth, 100);
  EXPECT_EQ(player->playerHealth, 100);
}

// The knock-out and the cheering hold their last pose; the camera's turn
// triggers swing "MainCamera" round to film the other side.
TEST_F(RigClips, KnockOutHoldsAndTheCameraTurnsToTheSideWhoseTurnItIs) {
  startDuel(1);
  eng->step();
  const engine::Vec3 head = obj("EnemyHead")->transform().position();
  enemyAnimator().SetTrigger("death");
  playerAnimator().SetTrigger("win");
  eng->runFor(3);
  EXPECT_EQ(enemyAnimator().playing(), "death");
  EXPECT_EQ(playerAnimator().playing(), "win");
  EXPECT_LT(obj("EnemyHead")->transform().position().y, 0.5f) << "the opponent lies on the floor";
  EXPECT_GT(distance(obj("EnemyHead")->transform().position(), head), 1.0);

  engine::GameObject* cam = obj("MainCamera");
  const engine::Vec3 playerSide = cam->transform().position();
  cameraAnimator().SetTrigger("Enemy");
  eng->runFor(1.2);
  const engine::Vec3 enemySide = cam->transform().position();
  // Over the other fighter's shoulder: mirrored through the middle of the stage.
  EXPECT_NEAR(enemySide.x, -playerSide.x, 1e-3);
  EXPECT_NEAR(enemySide.z, -playerSide.z, 1e-3);
  cameraAnimator().SetTrigger("Player");
  eng->runFor(1.2);
  EXPECT_LT(distance(cam->transform().position(), playerSide), 1e-3);
}

}  // namespace
