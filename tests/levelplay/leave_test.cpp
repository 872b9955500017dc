// Leaving the app mid-level, as the window, a phone or a browser tab leaves
// it: the fight stops under the pause menu with no advert, whatever is
// pending is in the save file before the handler returns, and coming back
// finds the pause menu.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "support/duel_screen_run.h"

namespace {

class Leaving : public DuelScreenRun {
 protected:
  // The save file as the next start of the app reads it.
  SaveData reloaded() {
    SaveData::Instance = std::make_unique<SaveData>();
    Velk_SaveLoad::LoadProgress(*eng);
    return *SaveData::Instance;
  }
};

TEST_F(Leaving, MidDuelPausesAndKeepsEveryCoinAndBoost) {
  start({.coins = 300});
  adsReady();
  skipIntro();
  ASSERT_TRUE(button("heathGetButton")->press());
  ASSERT_TRUE(button("powerGetButton")->press());
  strike();
  SaveData& r = record();
  r.Coins += 7;  // a change still waiting for a save (a loss pays this way)
  const SaveData before = r;
  const double frozenAt = eng->time();

  eng->setApplicationPaused(true);
  EXPECT_TRUE(shown("PauseMenu"));
  EXPECT_EQ(eng->timeScale, 0.0f);
  EXPECT_TRUE(eng->audio().paused());
  EXPECT_FALSE(sdk().advertOnScreen().has_value()) << "leaving shows no interstitial";
  const nlohmann::json file = savedFile();
  EXPECT_EQ(file["Coins"], 300 - 50 - 50 + 7);
  EXPECT_EQ(file["PlayerHealth"], 125);
  EXPECT_EQ(file["PlayerPower"], 55);
  EXPECT_EQ(file["HealthPrice"], 100);
  EXPECT_EQ(file["PowerPrice"], 100);

  eng->runFor(5);  // in the background, nothing of the fight moves
  EXPECT_DOUBLE_EQ(eng->time(), frozenAt);
  eng->setApplicationPaused(false);
  eng->step();
  EXPECT_TRUE(shown("PauseMenu")) << "coming back shows the pause menu";
  EXPECT_EQ(eng->timeScale, 0.0f);
  ASSERT_TRUE(button("ResumeGame")->press());
  EXPECT_EQ(eng->timeScale, 1.0f);
  EXPECT_FALSE(shown("PauseMenu"));

  const SaveData again = reloaded();
  EXPECT_EQ(again.Coins, before.Coins);
  EXPECT_EQ(again.PlayerHealth, before.PlayerHealth);
  EXPECT_EQ(again.PlayerPower, before.PlayerPower);
  EXPECT_EQ(again.HealthPrice, before.HealthPrice);
  EXPECT_EQ(again.PowerPrice, before.PowerPrice);
}

// A lost duel's coins are saved at once; leaving on its panel keeps them and
// leaves the panel as the screen to come back to.
TEST_F(Leaving, OnTheLossPanelSavesItsCoinsAndShowsNoPauseMenu) {
  start({.level = 2, .coins = 10, .health = 30, .power = 2});
  Velk_SaveLoad::SaveProgress(*eng);
  skipIntro();
  strike();
  ASSERT_TRUE(runUntil([&] { return strikes(enemyAnimator()) == 1; }));
  player->playerHealth = AiFight::power - 8;
  ASSERT_TRUE(runUntil([&] { return shown("failPannel"); }, 15));
  ASSERT_EQ(savedFile()["Coins"], 72);

  eng->setApplicationPaused(true);
  EXPECT_FALSE(shown("PauseMenu"));
  EXPECT_TRUE(shown("failPannel"));
  EXPECT_EQ(savedFile()["Coins"], 72);
  EXPECT_EQ(reloaded().Coins, 72);
}

// The knock-out comes seconds before the end panel and its payout. Leaving
// in between settles the duel at once: the win's unlock, its coins and a
// fast win's bonus (or the loss's coins) are in the save file before the
// leave returns. A player who comes back sees the panel at its usual time
// with the same figures, and nothing is paid a second time.
TEST_F(Leaving, SoonAfterAKnockOutSavesTheDuelsOutcomeAndPaysItOnce) {
  struct Case {
    const char* what;
    Progress progress;
    bool win;
    double leaveAfterKnockOut;  // seconds
    int level;                  // saved at the leave
    int bonus;                  // the fast-win bonus, also saved at the leave
    const char* panel;
    const char* reward;
    const char* levelDialog;
  };
  const Case cases[] = {
      {"a fast win on a bonus level",
       {.level = 4, .coins = 5, .health = 2000, .power = 400},
       true,
       1,
       5,
       200,
       "completePannel",
       "rewardCoinsText",
       "LevelComplete"},
      {"a win left during the end sequence",
       {.level = 1, .coins = 5, .health = 900, .power = 400},
       true,
       4.5,
       2,
       0,
       "completePannel",
       "rewardCoinsText",
       "LevelComplete"},
      {"a win on the last level",
       {.level = 6, .coins = 5, .health = 2000, .power = 400},
       true,
       1,
       6,
       500,
       "completePannel",
       "rewardCoinsText",
       "FinalComplete"},
      {"a loss",
       {.level = 2, .coins = 10, .health = 30, .power = 2},
       false,
       1,
       2,
       0,
       "failPannel",
       "rewardCoinsTextFail",
       "LevelFailed"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    start(k.progress);
    Velk_SaveLoad::SaveProgress(*eng);
    skipIntro();
    const double struck = strike();
    double sinceStrike = 6;  // to the end panel
    if (!k.win) {
      ASSERT_TRUE(runUntil([&] { return strikes(enemyAnimator()) == 1; }));
      player->playerHealth = AiFight::power - 8;  // the blow leaves -8
      sinceStrike = 12;
    }
    ASSERT_TRUE(runUntil([&] { return k.win ? AiFight::death : playerController::death; }, 10));
    eng->runFor(k.leaveAfterKnockOut);
    ASSERT_FALSE(shown(k.panel)) << "still before the panel";
    // A win pays at the rate of the level it unlocks.
    const int payout = k.win ? player->playerHealth + 50 * k.level + 100 : -8 + 10 * k.level + 50;
    const int coins = k.progress.coins + payout + k.bonus;

    eng->setApplicationPaused(true);
    const nlohmann::json file = savedFile();
    EXPECT_EQ(file["Level"], k.level);
    EXPECT_EQ(file["Coins"], coins);
    EXPECT_FALSE(shown("PauseMenu")) << "a settled duel is not paused";

    eng->setApplicationPaused(false);
    const double panelAt = timeWhen([&] { return shown(k.panel); });
    EXPECT_NEAR(panelAt - struck, sinceStrike, 0.05) << "the panel comes at its usual time";
    EXPECT_EQ(label(k.reward), std::to_string(payout));
    if (k.progress.level == 6) {
      EXPECT_TRUE(shown("ReSetButton"));
      EXPECT_FALSE(shown("nextButton"));
    }
    // The level's dialog then takes the panel's place, with the same figures.
    const std::string card = k.levelDialog;
    ASSERT_TRUE(runUntil([&] { return shown(card); }, 5));
    eng->step();
    EXPECT_EQ(label(card + "Reward"), std::to_string(payout));
    EXPECT_EQ(label(card + "Total"), std::to_string(coins));
    EXPECT_EQ(record().Coins, coins) << "nothing paid twice";
    EXPECT_EQ(record().Level, k.level);
    if (k.bonus) {
      EXPECT_EQ(label(card + "BonusText"), "FAST WIN BONUS +" + std::to_string(k.bonus));
    }
    const SaveData again = reloaded();
    EXPECT_EQ(again.Coins, coins);
    EXPECT_EQ(again.Level, k.level);
  }
}

// Leaving twice (focus lost, then minimised) or while the pause menu is up
// changes nothing more; a new level does not carry the pause over.
TEST_F(Leaving, IsHarmlessWhenAlreadyPaused) {
  start({.coins = 0});
  skipIntro();
  ASSERT_TRUE(button("PauseGame")->press());
  ASSERT_TRUE(shown("PauseMenu"));
  eng->setApplicationPaused(true);
  eng->setApplicationPaused(true);
  EXPECT_TRUE(shown("PauseMenu"));
  eng->setApplicationPaused(false);
  ASSERT_TRUE(button("PauseRetryLevel")->press());
  eng->step();
  eng->step();
  EXPECT_FALSE(shown("PauseMenu"));
  EXPECT_EQ(eng->timeScale, 1.0f);
}

// Leaving while a rewarded video plays: the pause menu is the screen to come
// back to, and the end of the video leaves the game as quiet as that menu.
TEST_F(Leaving, DuringAnAdvertKeepsTheGameSilentUnderThePauseMenu) {
  adsReady();
  start({.coins = 30, .healthPrice = 50, .powerPrice = 50});
  skipIntro();
  ASSERT_TRUE(button("heathGetButton")->press());
  ASSERT_TRUE(sdk().advertOnScreen().has_value());
  EXPECT_TRUE(eng->audio().paused()) << "the advert silences the game";

  eng->setApplicationPaused(true);
  eng->setApplicationPaused(false);
  watchAdvertToTheEnd();
  EXPECT_TRUE(shown("PauseMenu"));
  EXPECT_TRUE(eng->audio().paused()) << "no music under the pause menu";
  ASSERT_TRUE(button("ResumeGame")->press());
  EXPECT_FALSE(eng->audio().paused());
}

}  // namespace

namespace {

// A phone turned sideways mid-fight: the card asking to turn it back covers
// the screen and takes every touch and key, and the fight waits under the
// pause menu; upright again, the pause menu is the screen to go on from.
class TurningThePhone : public DuelScreenRun {};

TEST_F(TurningThePhone, SidewaysHoldsTheFightUnderTheCard) {
  eng->screen.setSize(412, 915);
  start({});
  skipIntro();
  ASSERT_TRUE(playerController::action);
  EXPECT_EQ(eng->uiInput().topLayer(), nullptr) << "upright, no card is even built";

  eng->screen.setSize(2400, 1080);
  eng->screen.setPixelRatio(2.625f);  // 915 x 412 CSS px
  eng->step();
  engine::GameObject* card = eng->uiInput().topLayer();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->activeInHierarchy());
  EXPECT_TRUE(shown("PauseMenu"));
  EXPECT_EQ(eng->timeScale, 0.0f);
  EXPECT_FALSE(button("ResumeGame")->canPress()) << "nothing under the card takes a touch";
  EXPECT_FALSE(eng->uiInput().pressShortcut(engine::Key::Space));
  const engine::Rect c = eng->screen.canvas();
  EXPECT_FALSE(eng->uiInput().pressAt(c.w / 2, c.h / 2));

  eng->screen.setSize(1080, 2400);  // upright again
  eng->step();
  EXPECT_FALSE(card->activeInHierarchy());
  EXPECT_TRUE(shown("PauseMenu"));
  ASSERT_TRUE(button("ResumeGame")->press());
  EXPECT_EQ(eng->timeScale, 1.0f);
  EXPECT_TRUE(playerController::action) << "the player's turn is still open";
}

TEST_F(TurningThePhone, ALandscapeWindowLargeEnoughPlaysOn) {
  eng->screen.setSize(1280, 720);
  start({});
  skipIntro();
  eng->step();
  EXPECT_EQ(eng->uiInput().topLayer(), nullptr);
  EXPECT_FALSE(shown("PauseMenu"));
}

}  // namespace
