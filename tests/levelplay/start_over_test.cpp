// PLAY AGAIN after the champion's win first asks, naming what goes back to
// the start and what stays; only the confirmation resets the progress, by
// the reset's own rule (level 1, health 100, power 45; coins and prices kept).
#include <gtest/gtest.h>

#include "engine/input.h"
#include "support/duel_screen_run.h"

namespace {

class StartOver : public DuelScreenRun {};

TEST_F(StartOver, PlayAgainAsksFirstAndOnlyTheConfirmationResets) {
  start({.level = 6, .coins = 900, .health = 250, .power = 1000, .healthPrice = 150, .powerPrice = 200});
  skipIntro();
  strike();
  ASSERT_TRUE(runUntil([&] { return shown("completePannel"); }, 10));
  for (const char* again : {"ReSetButton", "ResetLevels"}) {  // the duel panel's, then the champion's
    SCOPED_TRACE(again);
    ASSERT_TRUE(runUntil([&] { return shown(again); }, 10));
    ASSERT_TRUE(button(again)->press());
    eng->step();
    ASSERT_TRUE(shown("ResetLevelsDialog"));
    const std::string message = label("ResetLevelsMessage");
    for (const char* named : {"level 1", "100 health", "45 power", "coins", "prices stay"})
      EXPECT_NE(message.find(named), std::string::npos) << named;
    EXPECT_EQ(record().Level, 6);  // nothing yet
    ASSERT_TRUE(button("CancelResetLevels")->press());
    eng->step();
    EXPECT_FALSE(shown("ResetLevelsDialog"));
    EXPECT_EQ(record().Level, 6);
    EXPECT_EQ(eng->activeScene(), "GamePlay");
  }

  const int coins = record().Coins;
  ASSERT_TRUE(button("ResetLevels")->press());
  eng->step();
  eng->input().pressKey(engine::Key::Escape);  // the back key closes it too
  eng->step();
  EXPECT_FALSE(shown("ResetLevelsDialog"));
  EXPECT_EQ(record().Level, 6);

  ASSERT_TRUE(button("ResetLevels")->press());
  eng->step();
  const std::uint64_t scene = level->gameObject().id();
  ASSERT_TRUE(button("ConfirmResetLevels")->press());
  EXPECT_EQ(record().Level, 1);
  EXPECT_EQ(record().PlayerHealth, 100);
  EXPECT_EQ(record().PlayerPower, 45);
  EXPECT_EQ(record().Coins, coins);
  EXPECT_EQ(record().HealthPrice, 150);
  EXPECT_EQ(record().PowerPrice, 200);
  EXPECT_EQ(savedFile()["Level"], 1);
  eng->step();
  findDuel();
  EXPECT_NE(level->gameObject().id(), scene);  // the scene started over
  EXPECT_EQ(level->currentLevelNumber(), 1);
  EXPECT_EQ(enemy->TotalHealth, 100);
}

}  // namespace
