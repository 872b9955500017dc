#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/audio.h"
#include "engine/render.h"
#include "support/duel_run.h"

namespace {

struct LevelCase {
  int level;
  int enemyHealth;
  int lowBlow, highBlow;  // inclusive range of the opponent's blows
};

class WholeDuel : public DuelRun, public ::testing::WithParamInterface<LevelCase> {
 protected:
  // Steps frames until `done` holds; answers the time of that frame, or -1 after `limit` s.
  double until(const std::function<bool()>& done, double limit = 20) {
    const double end = eng->time() + limit;
    while (!done()) {
      if (eng->time() > end) return -1;
      eng->step();
    }
    return eng->time();
  }
  void expectColliders(bool playerHead, bool playerHand, bool enemyHead, bool enemyHand, const char* when) {
    EXPECT_EQ(colliderOn("PlayerHead"), playerHead) << when;
    EXPECT_EQ(colliderOn("PlayerHand"), playerHand) << when;
    EXPECT_EQ(colliderOn("EnemyHead"), enemyHead) << when;
    EXPECT_EQ(colliderOn("EnemyHand"), enemyHand) << when;
  }
  float fieldOfView() const { return obj("MainCamera")->getComponent<engine::Camera>()->fieldOfView; }
};

constexpr double kFrame = 1.0 / 60.0;

// Seeded game, taps at seeded moments: each blow on the opponent is the meter's
// power at the strike, each blow on the player lies in the level's range, the
// turn cycle keeps its times and collider table, and the duel ends with one
// knock-out after which the fighter that is down never strikes again.
TEST_P(WholeDuel, PlaysToOneKnockOut) {
  const LevelCase c = GetParam();
  startDuel(c.level);
  EXPECT_EQ(enemy->TotalHealth, c.enemyHealth);
  EXPECT_EQ(enemy->lowestDamage(), c.lowBlow);
  EXPECT_EQ(enemy->HighDamage, c.highBlow + 1);
  expectColliders(false, true, true, false, "duel start");
  skipIntro();

  std::mt19937 aim(static_cast<unsigned>(c.level));
  int turns = 0;
  while (!playerController::death && !AiFight::death) {
    ASSERT_LT(++turns, 30) << "the duel does not end";
    ASSERT_TRUE(playerController::action);
    expectColliders(false, true, true, false, "player aiming");
    eng->runFrames(static_cast<int>(aim() % 90));
    const int aiBefore = enemy->AiHealth;
    const int enemyStrikes = strikes(enemyAnimator());
    const int cameraToEnemy = cameraAnimator().triggerCount("Enemy");
    const int cameraToPlayer = cameraAnimator().triggerCount("Player");
    ASSERT_TRUE(tap());
    const double t0 = until([] { return !playerController::action; });
    ASSERT_GE(t0, 0);
    const int strikePower = GameController::power;

    // The blow lands once, with the power the meter had at the strike.
    const double landed = until([&] { return enemy->AiHealth != aiBefore; }, 2);
    ASSERT_GE(landed, 0) << "the strike missed";
    EXPECT_GE(landed - t0, 0.4 - kFrame);
    EXPECT_LE(landed - t0, 1.5);
    EXPECT_EQ(aiBefore - enemy->AiHealth, strikePower);
    const int aiAfter = enemy->AiHealth;

    // +4 s: the win, or the turn passes with the colliders swapped.
    const double passed = until(
        [&] { return cameraAnimator().triggerCount("Enemy") != cameraToEnemy || obj("nextButton")->activeSelf(); });
    EXPECT_NEAR(passed - t0, 4.0, kFrame / 2);
    EXPECT_EQ(enemy->AiHealth, aiAfter) << "a second blow in one strike";
    if (AiFight::death) {
      EXPECT_TRUE(obj("nextButton")->activeSelf());
      EXPECT_EQ(cameraAnimator().triggerCount("Enemy"), cameraToEnemy);
      break;
    }
    expectColliders(true, false, false, true, "turn passed to the opponent");
    EXPECT_FALSE(obj("ControlImage")->activeSelf());

    // +7 s: the opponent strikes with a blow in the level's range.
    const int playerBefore = player->playerHealth;
    const double struck = until([&] { return strikes(enemyAnimator()) != enemyStrikes; });
    EXPECT_NEAR(struck - t0, 7.0, kFrame / 2);
    EXPECT_GE(AiFight::power, c.lowBlow);
    EXPECT_LE(AiFight::power, c.highBlow);
    const double hit = until([&] { return player->playerHealth != playerBefore; }, 2);
    ASSERT_GE(hit, 0) << "the opponent's strike missed";
    EXPECT_EQ(playerBefore - player->playerHealth, AiFight::power);
    EXPECT_GE(hit - struck, 0.4 - kFrame);
    EXPECT_LE(hit - struck, 1.5);

    // +10 s: the loss, or the turn comes back; +14 s: it opens.
    const double back = until(
        [&] { return cameraAnimator().triggerCount("Player") != cameraToPlayer || obj("retryButton")->activeSelf(); });
    EXPECT_NEAR(back - t0, 10.0, kFrame / 2);
    if (playerController::death) {
      EXPECT_TRUE(obj("retryButton")->activeSelf());
      break;
    }
    expectColliders(false, true, true, false, "turn back to the player");
    EXPECT_EQ(game->slider->value(), 0.0f);
    const double open = until([] { return playerController::action; });
    EXPECT_NEAR(open - t0, 14.0, kFrame / 2);
    EXPECT_TRUE(obj("ControlImage")->activeSelf());
    EXPECT_TRUE(obj("touchPannel")->activeSelf());
  }
  EXPECT_NE(playerController::death, AiFight::death) << "exactly one fighter is out";

  // Afterwards: nobody strikes again, the camera pulls back to 100 degrees, the end panel shows.
  const int playerStrikes = strikes(playerAnimator());
  const int enemyStrikes = strikes(enemyAnimator());
  const int enemyPower = AiFight::power;
  Velk_GameController::slap = true;  // a tap that comes too late
  eng->runFor(12);
  EXPECT_EQ(strikes(playerAnimator()), playerStrikes);
  EXPECT_EQ(strikes(enemyAnimator()), enemyStrikes);
  EXPECT_EQ(AiFight::power, enemyPower);
  EXPECT_FALSE(playerController::action);
  EXPECT_GE(fieldOfView(), 100.0f);
  EXPECT_LT(fieldOfView(), 100.5f);
  // The level's dialog has taken the end panel's place, one card on screen.
  EXPECT_TRUE(obj(AiFight::death ? "LevelComplete" : "LevelFailed")->activeInHierarchy());
  EXPECT_FALSE(obj("completePannel")->activeSelf());
  EXPECT_FALSE(obj("failPannel")->activeSelf());
  EXPECT_EQ(eng->audio().playCount("cheering"), 1);
  const engine::Animator& winner = AiFight::death ? playerAnimator() : enemyAnimator();
  const engine::Animator& loser = AiFight::death ? enemyAnimator() : playerAnimator();
  EXPECT_EQ(winner.triggerCount("win"), 1);
  EXPECT_EQ(loser.triggerCount("death"), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeDuel,
                         ::testing::Values(LevelCase{1, 100, 10, 29}, LevelCase{3, 150, 36, 55},
                                           LevelCase{5, 200, 62, 81}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
