// Every end of a duel shows one result card at a time: the duel's panel
// first, then the level's dialog in its place. Once a card is up, the reward
// and the coins stay readable on it (adverts aside) until the player leaves.
#include <gtest/gtest.h>

#include <array>

#include "levelplay/duel_screen_run.h"

namespace {

struct Card {
  const char* name;
  const char* reward;
  const char* total;
};
constexpr std::array<Card, 5> kCards{{{"completePannel", "rewardCoinsText", "totalCoinsText"},
                                      {"failPannel", "rewardCoinsTextFail", "totalCoinsTextFail"},
                                      {"LevelComplete", "LevelCompleteReward", "LevelCompleteTotal"},
                                      {"FinalComplete", "FinalCompleteReward", "FinalCompleteTotal"},
                                      {"LevelFailed", "LevelFailedReward", "LevelFailedTotal"}}};

class ResultCard : public DuelScreenRun {};

TEST_F(ResultCard, OneCardAtATimeWithTheCoinsReadableUntilThePlayerLeaves) {
  struct End {
    const char* what;
    int level;
    bool win;
    bool adverts;
    const char* lastCard;
    const char* leave;  // the button the player finally presses
  };
  for (const End& k : {End{"win", 1, true, false, "LevelComplete", "NextLevel"},
                       End{"win with an interstitial", 1, true, true, "LevelComplete", "CompleteRetryLevel"},
                       End{"loss", 2, false, false, "LevelFailed", "RetryLevel"},
                       End{"loss with an interstitial", 2, false, true, "LevelFailed", "MainMenu"},
                       End{"last level", 6, true, false, "FinalComplete", "FinalMainMenu"},
                       End{"last level with an interstitial", 6, true, true, "FinalComplete", "FinalMainMenu"}}) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    if (k.adverts) adsReady();
    start({.level = k.level, .coins = 300, .playerHealth = k.win ? 60 : 1, .playerPower = k.win ? 1000 : 1});
    skipIntro();
    strike();

    std::string payout;
    bool advertSeen = false;
    int framesUp = 0;
    const Card* last = nullptr;
    int staleFrames = 0;
    for (int frame = 0; frame < 60 * 40 && framesUp < 60 * 12; ++frame) {
      eng->step();
      std::vector<const Card*> up;
      for (const Card& c : kCards)
        if (shown(c.name)) up.push_back(&c);
      ASSERT_LE(up.size(), 1u) << "frame " << frame << ": " << up.front()->name << " and " << up.back()->name;
      if (sdk().advertOnScreen()) {
        advertSeen = true;
        continue;  // the advert covers the screen; the card is checked again once it closes
      }
      if (!last && up.empty()) continue;
      ASSERT_EQ(up.size(), 1u) << "frame " << frame << ": the result card went before the player left";
      last = up.front();
      ++framesUp;
      ASSERT_TRUE(shown(last->reward) && shown(last->total)) << last->name << ", frame " << frame;
      if (payout.empty()) payout = label(last->reward);
      EXPECT_EQ(label(last->reward), payout) << last->name;
      // The coins follow the save by the next frame at the latest (the
      // fast-win bonus is paid after the duel's labels refreshed).
      const std::string now = std::to_string(record().Coins);
      const bool current = label(last->total) == now && label("coinsText") == now;
      staleFrames = current ? 0 : staleFrames + 1;
      EXPECT_LE(staleFrames, 1) << last->name << ", frame " << frame << ": " << label(last->total) << ", "
                                << label("coinsText") << " for " << now;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->name, k.lastCard);
    EXPECT_EQ(advertSeen, k.adverts);
    const int pay = std::stoi(payout);
    EXPECT_EQ(record().Coins, 300 + pay + level->timeBonusCoins());
    ASSERT_TRUE(button(k.leave)->press());
  }
}

}  // namespace
