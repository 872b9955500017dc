// The level picked is the level played, in the whole game: its opponent, its
// environment, its health and payout numbers; RETRY plays it again; the saved
// level never goes down, and a saved level beyond the content is clamped
// before the duel is cast.
#include <gtest/gtest.h>

#include "support/duel_screen_run.h"

namespace {

class LevelPlayed : public DuelScreenRun {
 protected:
  // What the scene shows of the level it plays.
  struct Played {
    std::string opponent;
    int opponentHealth;
    bool environment1, environment6;
    bool timer;
  };
  Played played() {
    eng->step();  // the other levels' environments are gone after the first frame
    return {label("enemyNameText"), enemy->TotalHealth, obj("LevelObject_1") != nullptr,
            obj("LevelObject_6") != nullptr, shown("Timer")};
  }
  // One strike strong enough for any opponent; answers once the win panel is up.
  void winAtOnce() {
    skipIntro();
    strike();
    ASSERT_TRUE(runUntil([&] { return shown("completePannel"); }, 10));
  }
};

TEST_F(LevelPlayed, LevelOneAfterTheCampaignIsLevelOneAndRetryPlaysItAgain) {
  start({.level = 6, .coins = 1000, .health = 40, .power = 1000}, {.level = 1});
  Played p = played();
  EXPECT_EQ(p.opponent, "Nosy Ned");
  EXPECT_EQ(p.opponentHealth, 100);
  EXPECT_TRUE(p.environment1);
  EXPECT_FALSE(p.environment6);
  EXPECT_FALSE(p.timer);  // level 1 has no time limit; level 6 has
  EXPECT_EQ(enemy->HighDamage - 1, 29);

  winAtOnce();
  EXPECT_EQ(label("rewardCoinsText"), std::to_string(40 + 50 * 1 + 100));  // level 1's rate
  EXPECT_EQ(record().Level, 6);
  EXPECT_TRUE(shown("nextButton"));  // level 1 is not the last level

  ASSERT_TRUE(runUntil([&] { return shown("CompleteRetryLevel"); }, 10));  // RETRY on the win's card
  ASSERT_TRUE(button("CompleteRetryLevel")->press());
  eng->step();
  eng->step();
  findDuel();
  p = played();
  EXPECT_EQ(p.opponent, "Nosy Ned");
  EXPECT_EQ(p.opponentHealth, 100);
  EXPECT_TRUE(p.environment1);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
  EXPECT_EQ(record().Level, 6);
}

// NEXT after a replayed win goes one level on from the level played; a win
// at the saved level unlocks the next and pays at its rate (the saved level
// only ever goes up by one).
TEST_F(LevelPlayed, NextGoesOnFromTheLevelPlayed) {
  start({.level = 4, .health = 50, .power = 1000}, {.level = 2});
  winAtOnce();
  EXPECT_EQ(label("rewardCoinsText"), std::to_string(50 + 50 * 2 + 100));
  EXPECT_EQ(record().Level, 4);
  level->NextLevel();
  eng->step();
  eng->step();
  findDuel();
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 3);
  EXPECT_EQ(played().opponent, "Iron Jaw");

  TearDown();
  SetUp();
  start({.level = 4, .health = 50, .power = 1000}, {.level = 4});
  winAtOnce();
  EXPECT_EQ(label("rewardCoinsText"), std::to_string(50 + 50 * 5 + 100));
  EXPECT_EQ(record().Level, 5);
}

TEST_F(LevelPlayed, TheLossPaysAtTheLevelPlayed) {
  start({.level = 5, .coins = 0, .health = 1, .power = 1}, {.level = 1});
  skipIntro();
  strike();
  ASSERT_TRUE(runUntil([&] { return shown("failPannel"); }, 20));
  EXPECT_EQ(label("rewardCoinsTextFail"), std::to_string(player->playerHealth + 10 * 1 + 50));
  EXPECT_EQ(record().Level, 5);
}

// A saved level beyond the content, or a picked level above the saved one,
// is clamped before the duel is cast: the opponent, its health and the
// fighter picked all belong to the level played.
TEST_F(LevelPlayed, LevelsOutOfReachAreClampedBeforeTheDuelIsCast) {
  struct Case {
    int saved;
    std::optional<int> chosen;
    const char* opponent;
    int health;
  };
  for (const Case& k : {Case{7, std::nullopt, "King Bolo", 225}, Case{1000000, std::nullopt, "King Bolo", 225},
                        Case{7, 7, "King Bolo", 225}, Case{2, 5, "Beach Bruno", 125}}) {
    SCOPED_TRACE(testing::Message() << k.saved << "/" << k.chosen.value_or(0));
    TearDown();
    SetUp();
    start({.level = k.saved}, {.level = k.chosen, .fighter = 2});  // Rocky
    EXPECT_EQ(label("enemyNameText"), k.opponent);
    EXPECT_EQ(enemy->TotalHealth, k.health);
    EXPECT_EQ(label("plaeyrNameText"), "Rocky");
    EXPECT_EQ(level->currentPlayerValue(), 1);  // Rocky, placed
    EXPECT_EQ(record().Level, std::min(k.saved, 6));
    EXPECT_EQ(level->currentLevelNumber(), k.health == 225 ? 6 : 2);
  }
}

}  // namespace
