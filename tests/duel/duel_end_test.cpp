// The end of a duel, played by frames: which panel shows and when, what the
// win and the loss pay, what is saved and when, the level unlock, the
// rewarded-video offer and the interstitial.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/atomic_file.h"
#include "engine/audio.h"
#include "support/duel_screen_run.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Counts the save file's crash-safe writes (through the hook each finished
// write calls) while it lives.
struct SaveWrites {
  static inline int count = 0;
  static void counted(const std::string& path) {
    if (std::filesystem::path(path).filename() == "SavedGame.json") ++count;
  }
  SaveWrites() {
    count = 0;
    engine::setDurableWriteHook(counted);
  }
  ~SaveWrites() { engine::setDurableWriteHook(nullptr); }
};

class DuelEnd : public DuelScreenRun {};

struct WinCase {
  const char* name;
  int level;
  int health;  // the player's health, all of it left at the knock-out
  int payout;  // health + 50 x the level after the unlock + 100
  int levelAfter;
  bool nextShown;  // the last level swaps the next button for the reset button
};

// One strike strong enough for any opponent: the duel is won on the first turn.
TEST_F(DuelEnd, WinPaysAtTheUnlockedLevelAndSavesAtOnce) {
  for (const WinCase& c : {WinCase{"level 1 unlocks level 2", 1, 37, 37 + 50 * 2 + 100, 2, true},
                           WinCase{"last level stays", 6, 80, 80 + 50 * 6 + 100, 6, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    start({.level = c.level, .coins = 5, .health = c.health, .power = 1000});
    Velk_SaveLoad::SaveProgress(*eng);  // the file as the run found it
    const SaveWrites writes;
    skipIntro();
    const double fired = strike();
    ASSERT_TRUE(runUntil([] { return AiFight::death; }, 2));

    // The buttons sit on the panel, which opens later.
    const double won = timeWhen([&] { return set("nextButton") || set("ReSetButton"); });
    EXPECT_NEAR(won - fired, 4.0, kFrame / 2);
    EXPECT_EQ(eng->audio().playCount("cheering"), 1);
    EXPECT_FALSE(shown("completePannel"));
    EXPECT_EQ(strikes(enemyAnimator()), 0) << "the opponent never strikes back";

    const double panel = timeWhen([&] { return shown("completePannel"); });
    EXPECT_NEAR(panel - fired, 6.0, kFrame / 2);
    EXPECT_EQ(label("rewardCoinsText"), std::to_string(c.payout));
    const std::string total = std::to_string(5 + c.payout);
    EXPECT_EQ(label("totalCoinsText"), total);
    EXPECT_EQ(label("coinsText"), total);
    EXPECT_EQ(record().Coins, 5 + c.payout);
    EXPECT_EQ(record().Level, c.levelAfter);
    EXPECT_EQ(shown("nextButton"), c.nextShown);
    EXPECT_EQ(shown("ReSetButton"), !c.nextShown);
    const nlohmann::json file = savedFile();
    EXPECT_EQ(file["Coins"], 5 + c.payout);
    EXPECT_EQ(file["Level"], c.levelAfter);
    // The unlock and the payout reach the file in one write, and nothing of
    // the win waits in memory: saving the record again writes the same file.
    EXPECT_EQ(SaveWrites::count, 1);
    Velk_SaveLoad::SaveProgress(*eng);
    EXPECT_EQ(savedFile(), file);
    EXPECT_FALSE(shown("failPannel"));
    EXPECT_FALSE(shown("GetRewardComplete")) << "no facade, no video";
    ASSERT_TRUE(button("ShowRateUs")->press());
    EXPECT_EQ(platform::dialogsStandIn(*eng).reviewPrompts(), 1);
  }
}

// The opponent's knock-out blow overshoots to -8 at level 2: the loss pays
// -8 + 20 + 50 and saves it at once, so a restart keeps it.
TEST_F(DuelEnd, LossPaysWhatIsLeftAndSavesAtOnce) {
  start({.level = 2, .coins = 10, .health = 30, .power = 2});
  Velk_SaveLoad::SaveProgress(*eng);
  skipIntro();
  const double fired = strike();
  ASSERT_TRUE(runUntil([&] { return strikes(enemyAnimator()) == 1; }));
  player->playerHealth = AiFight::power - 8;  // the blow on its way leaves exactly -8
  ASSERT_TRUE(runUntil([] { return playerController::death; }, 2));
  EXPECT_EQ(player->playerHealth, -8);

  const double lost = timeWhen([&] { return set("retryButton"); });
  EXPECT_NEAR(lost - fired, 10.0, kFrame / 2);
  EXPECT_FALSE(shown("failPannel"));
  const double panel = timeWhen([&] { return shown("failPannel"); });
  EXPECT_NEAR(panel - fired, 12.0, kFrame / 2);
  EXPECT_EQ(eng->audio().playCount("cheering"), 1);
  EXPECT_EQ(label("rewardCoinsTextFail"), "62");
  EXPECT_EQ(label("totalCoinsTextFail"), "72");
  EXPECT_EQ(record().Coins, 72);
  EXPECT_EQ(record().Level, 2);
  EXPECT_FALSE(shown("completePannel"));
  EXPECT_EQ(savedFile()["Coins"], 72);

  Velk_SaveLoad::LoadProgress(*eng);  // the app started again
  EXPECT_EQ(SaveData::Instance->Coins, 72);
}

// No video at the end of the duel: the offer stays hidden and the readiness
// question asks for a new one. A ready video shows the offer; watching it
// pays 250 coins that the panel's labels show at once.
TEST_F(DuelEnd, RewardedOfferFollowsTheVideoReadyAtTheEnd) {
  adsReady(0);
  start({.level = 1, .power = 1000});
  skipIntro();
  strike();
  ASSERT_TRUE(runUntil([] { return AiFight::death; }, 2));
  const int requests = sdk().callCount("requestRewardedVideo");
  ASSERT_TRUE(runUntil([&] { return set("nextButton"); }, 5));
  EXPECT_EQ(sdk().callCount("requestRewardedVideo"), requests + 1);
  ASSERT_TRUE(runUntil([&] { return shown("completePannel"); }, 3));
  EXPECT_FALSE(shown("GetRewardComplete"));
  EXPECT_EQ(sdk().callCount("showInterstitialAd", "inter-1"), 1);

  TearDown();
  SetUp();
  adsReady(1);
  start({.level = 1, .power = 1000});
  skipIntro();
  strike();
  ASSERT_TRUE(runUntil([&] { return shown("completePannel"); }, 8));
  EXPECT_TRUE(shown("GetRewardComplete"));
  const int coins = record().Coins;
  sdk().closeAdvert();  // the interstitial that came with the panel
  eng->step();
  ASSERT_TRUE(button("GetRewardComplete")->press());
  watchAdvertToTheEnd();
  EXPECT_EQ(record().Coins, coins + 250);
  EXPECT_EQ(label("totalCoinsText"), std::to_string(coins + 250));
  EXPECT_EQ(label("coinsText"), std::to_string(coins + 250));
  EXPECT_EQ(savedFile()["Coins"], coins + 250);
}

}  // namespace
