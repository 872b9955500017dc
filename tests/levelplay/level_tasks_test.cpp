// The level's tasks come true in the duel, played by frames: the tutorial,
// the first slap, the knock-out, the fast-win bonus, the final dialog, and a
// knocked-out player losing the level with its reason.
#include <gtest/gtest.h>

#include <string>

#include "levelplay/game_tutorial.h"
#include "support/duel_screen_run.h"

namespace {

class LevelTasks : public DuelScreenRun {
 protected:
  void skipToDuel() {
    ASSERT_TRUE(runUntil([&] { return shown("touchPannel"); }, 10));
  }
  // Taps whenever a tap can strike, until `done`; false after `seconds`.
  bool slapUntil(const std::function<bool()>& done, double seconds = 200) {
    return runUntil(
        [&] {
          if (playerController::action && shown("touchPannel")) tap();
          return done();
        },
        seconds);
  }
  std::string instruction() const { return label("InstructionText"); }
};

TEST_F(LevelTasks, WarmUpAdvancesAtTheFirstSlapAndTheKnockOutCompletesTheLevel) {
  start({.level = 3, .health = 900, .power = 80});
  EXPECT_EQ(instruction(), "Warm up: land your first slap.");
  EXPECT_TRUE(shown("FinishPoint_3_1"));
  skipToDuel();
  const double struck = strike();
  ASSERT_TRUE(runUntil([&] { return enemy->AiHealth < enemy->TotalHealth; }, 4));
  eng->step();
  EXPECT_EQ(instruction(), "Knock the gym champion out!");
  EXPECT_EQ(GameManager::Instance().Objectives, 1);
  EXPECT_FALSE(shown("FinishPoint_3_1"));
  EXPECT_TRUE(shown("FinishPoint_3_2"));
  EXPECT_LT(eng->time() - struck, 4);

  ASSERT_TRUE(slapUntil([&] { return shown("completePannel"); }));
  const double panel = eng->time();
  EXPECT_FALSE(shown("LevelComplete"));  // the duel's payout comes first
  const int paid = record().Coins;
  ASSERT_TRUE(runUntil([&] { return shown("LevelComplete"); }, 3));
  EXPECT_NEAR(eng->time() - panel, 1.5, 0.05);  // GameWinDelay
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  EXPECT_FALSE(shown("FinalComplete"));
  EXPECT_FALSE(shown("LevelCompleteBonusText"));  // level 3 pays no time bonus
  EXPECT_EQ(record().Coins, paid);
  ASSERT_TRUE(runUntil([&] { return eng->timeScale == 0; }, 3));
  EXPECT_EQ(record().Level, 4);  // unlocked once, by the duel's win
}

// Levels 4 to 6 pay their brackets' coins for a fast win, and the last level
// ends on the champion's dialog with the reset in place of the next level.
TEST_F(LevelTasks, FastWinsPayTheirBonusAndTheLastLevelCrownsTheChampion) {
  struct Case {
    int level;
    int bonus;  // the coins of every bracket a win within the first minute reaches
    const char* dialog;
  };
  for (const Case c : {Case{4, 200, "LevelComplete"}, Case{5, 150, "LevelComplete"}, Case{6, 500, "FinalComplete"}}) {
    SCOPED_TRACE(c.level);
    restart(Folder::Emptied);
    start({.level = c.level, .health = 2000, .power = 400});
    skipToDuel();
    ASSERT_TRUE(slapUntil([&] { return shown("completePannel"); }));
    const int afterDuel = record().Coins;
    ASSERT_TRUE(runUntil([&] { return shown(c.dialog); }, 3));
    EXPECT_EQ(record().Coins, afterDuel + c.bonus);
    EXPECT_EQ(level->timeBonusCoins(), c.bonus);
    const std::string card = std::string(c.dialog) + "BonusText";
    EXPECT_TRUE(shown(card));
    EXPECT_EQ(label(card), "FAST WIN BONUS +" + std::to_string(c.bonus));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Reward # 0-> " + std::to_string(c.bonus) + " Coins"));
    if (c.level == 6) {
      EXPECT_FALSE(shown("LevelComplete"));
      EXPECT_TRUE(set("ReSetButton"));  // on the duel's panel, whose place the champion's dialog takes
      EXPECT_TRUE(shown("ResetLevels"));
      EXPECT_EQ(record().Level, 6);
    }
  }
}

// A balance at the top of what the save holds: the duel's payout and then the
// fast-win bonus both stop at the ceiling instead of wrapping round.
TEST_F(LevelTasks, AFastWinNearTheCoinCeilingKeepsTheBalanceAtTheCeiling) {
  constexpr int kMax = 2147483647;
  start({.level = 4, .coins = kMax - 10, .health = 2000, .power = 400});
  skipToDuel();
  ASSERT_TRUE(slapUntil([&] { return shown("completePannel"); }));
  ASSERT_TRUE(runUntil([&] { return shown("LevelComplete"); }, 3));
  EXPECT_EQ(level->timeBonusCoins(), 200);
  EXPECT_EQ(record().Coins, kMax);
  EXPECT_EQ(savedFile()["Coins"], kMax);
}

TEST_F(LevelTasks, AKnockedOutPlayerLosesTheLevelWithItsReason) {
  start({.level = 1, .health = 1});
  skipToDuel();
  ASSERT_TRUE(slapUntil([&] { return shown("failPannel"); }));
  ASSERT_TRUE(runUntil([&] { return shown("LevelFailed"); }, 3));
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
  EXPECT_TRUE(shown("ReasonObject"));
  EXPECT_EQ(label("GameOverText"), "You were slapped out cold!");
  EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "Game loose being called multiple times !"));
}

// Level 1 teaches the slap: three tips, each dismissed by its own button; 3 s
// after the last one the task is done and the knock-out is asked for.
TEST_F(LevelTasks, TheTutorialTeachesTheSlapThenAsksForTheKnockOut) {
  start({.level = 1});
  EXPECT_EQ(instruction(), "Learn the slap: read the three tips.");
  skipToDuel();
  eng->step();
  EXPECT_TRUE(shown("MsgPanel"));
  EXPECT_TRUE(shown("Instruction_1"));
  EXPECT_FALSE(button("ShowInstruction_2")->canPress());  // not up yet
  for (int m = 1; m <= 3; ++m) {
    SCOPED_TRACE(m);
    ASSERT_TRUE(runUntil([&] { return shown("Instruction_" + std::to_string(m)); }, 4));
    ASSERT_TRUE(button("ShowInstruction_" + std::to_string(m))->press());
    eng->step();
    EXPECT_FALSE(shown("MsgPanel"));
  }
  const double dismissed = eng->time();
  ASSERT_TRUE(runUntil([&] { return instruction() != "Learn the slap: read the three tips."; }, 4));
  EXPECT_NEAR(eng->time() - dismissed, 3.0, 0.05);
  EXPECT_EQ(instruction(), "Slap your neighbour until they drop!");
  EXPECT_EQ(GameManager::Instance().Objectives, 1);
  EXPECT_FALSE(shown("MsgPanel"));
}

// A tip belongs to the player's turn: touches on its card never slap, a slap
// made with a tip up puts the card away for the strike and the opponent's
// turn, and the same tip is back, waiting for its button, when the turn
// comes round again; the one after it follows 3 s after that button.
TEST_F(LevelTasks, ATipWaitsOutTheOpponentsTurnAndComesBackWithTheNext) {
  eng->screen.setSize(360, 640);
  start({.level = 1, .health = 900});
  skipToDuel();
  eng->step();
  ASSERT_TRUE(shown("Instruction_1"));
  const engine::Rect card = obj("MsgPanel")->getComponent<engine::RectTransform>()->worldRect();
  for (float fx : {0.05f, 0.5f, 0.95f})
    for (float fy : {0.1f, 0.4f})
      EXPECT_FALSE(eng->uiInput().pressAt(card.x + card.w * fx, card.y + card.h * fy)) << fx << ", " << fy;
  EXPECT_TRUE(playerController::action) << "no touch on the card slapped";

  strike();
  eng->step();
  EXPECT_FALSE(shown("MsgPanel"));
  bool seen = false;
  ASSERT_TRUE(runUntil(
      [&] {
        if (playerController::action) return true;
        seen = seen || shown("MsgPanel");
        return false;
      },
      20));
  EXPECT_FALSE(seen) << "the card stayed away through the opponent's turn";
  eng->step();
  EXPECT_TRUE(shown("Instruction_1")) << "the same tip is back with the turn";
  ASSERT_TRUE(button("ShowInstruction_1")->press());
  const double dismissed = eng->time();
  ASSERT_TRUE(runUntil([&] { return shown("Instruction_2"); }, 4));
  EXPECT_NEAR(eng->time() - dismissed, 3.0, 0.05);
}

// A player who wins without reading the tips still completes the level.
TEST_F(LevelTasks, WinningBeforeTheTutorialEndsStillCompletesTheLevel) {
  start({.level = 1, .health = 900, .power = 400});
  skipToDuel();
  ASSERT_TRUE(slapUntil([&] { return shown("completePannel"); }));
  EXPECT_TRUE(set("Instruction_1"));  // never dismissed
  ASSERT_TRUE(runUntil([&] { return shown("LevelComplete"); }, 3));
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  EXPECT_FALSE(shown("MsgPanel"));
}

}  // namespace
