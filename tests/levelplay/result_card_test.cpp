// Every end of a duel shows one result card at a time: the duel's panel
// first, then the level's dialog in its place. Once a card is up, the reward
// and the coins stay readable on it (adverts aside) until the player leaves.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/state.h"
#include "engine/device.h"
#include "support/duel_screen_run.h"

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
    start({.level = k.level, .coins = 300, .health = k.win ? 60 : 1, .power = k.win ? 1000 : 1});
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

// The card's coins count up as it comes, in what is drawn only: the labels'
// texts (what the state line reports) hold the final numbers all along.
TEST_F(ResultCard, TheCoinsCountUpAsTheCardComesWhileTheStateLineHoldsTheFinalNumbers) {
  struct End {
    const char* what;
    int level;
    bool win;
    bool reduceMotion;
  };
  for (const End& k : {End{"win", 1, true, false}, End{"loss", 2, false, false},
                       End{"win with Reduce motion", 1, true, true}, End{"loss with Reduce motion", 2, false, true}}) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    start({.level = k.level, .coins = 300, .health = k.win ? 60 : 1, .power = k.win ? 1000 : 1});
    eng->device().setReduceMotion(k.reduceMotion);
    skipIntro();
    strike();

    double cameAt = -1;
    std::string payout;
    long long reward = -1, total = -1;  // as drawn last frame
    for (int frame = 0; frame < 60 * 30; ++frame) {
      eng->step();
      const Card* up = nullptr;
      for (const Card& c : kCards)
        if (shown(c.name)) up = &c;
      if (!up) {
        ASSERT_LT(cameAt, 0) << "frame " << frame << ": the card went";
        continue;
      }
      const double since = cameAt < 0 ? 0 : eng->unscaledTime() - cameAt;
      if (cameAt < 0) cameAt = eng->unscaledTime();
      const engine::Text& r = *text(up->reward);
      const engine::Text& t = *text(up->total);
      const nlohmann::json state = app::objectsState(*eng);
      ASSERT_EQ(state[up->reward]["text"], r.text);
      if (payout.empty()) payout = r.text;
      ASSERT_EQ(r.text, payout) << up->name << ", frame " << frame;
      // The fast-win bonus reaches the save a frame after the labels.
      const int coins = record().Coins;
      EXPECT_TRUE(t.text == std::to_string(coins) || t.text == std::to_string(coins - level->timeBonusCoins()))
          << t.text << " for " << coins;

      const long long drawnReward = std::stoll(r.shown.value_or(r.text));
      const long long drawnTotal = std::stoll(t.shown.value_or(t.text));
      if (since == 0 && !k.reduceMotion) {
        EXPECT_LT(drawnReward, std::stoll(payout));
        EXPECT_LT(drawnTotal, std::stoll(t.text));
      }
      if (since >= 1.0 || k.reduceMotion) {
        EXPECT_FALSE(r.shown || t.shown) << up->name << " at " << since << " s";
        EXPECT_EQ(drawnReward, std::stoll(payout));
      }
      EXPECT_GE(drawnReward, reward) << up->name << " at " << since << " s";
      EXPECT_GE(drawnTotal, total) << up->name << " at " << since << " s";
      EXPECT_LE(drawnReward, std::stoll(payout));
      EXPECT_LE(drawnTotal, std::stoll(t.text));
      reward = drawnReward;
      total = drawnTotal;
      if (since > 1.5) break;
    }
    ASSERT_GE(cameAt, 0) << "no result card came";
    EXPECT_GT(std::stoll(payout), 0);
    EXPECT_EQ(reward, std::stoll(payout));
    EXPECT_EQ(total, record().Coins);
  }
}

// Every win card the player sees carries RATE US as a button of its own:
// shown, on top where a finger lands, clear of the coins, asking for the
// review prompt. The duel's panel comes first, the level's card in its place.
TEST_F(ResultCard, EveryWinCardOffersRateUsBesideItsOtherButtons) {
  struct Stop {
    Card card;
    const char* rateUs;
  };
  const Stop duelPanel{kCards[0], "ShowRateUs"};
  for (const Stop& levelCard : {Stop{kCards[2], "LevelCompleteRateUs"}, Stop{kCards[3], "FinalCompleteRateUs"}}) {
    SCOPED_TRACE(levelCard.card.name);
    TearDown();
    SetUp();
    start({.level = levelCard.card.name == std::string("FinalComplete") ? 6 : 1,
           .coins = 300,
           .health = 60,
           .power = 1000});
    skipIntro();
    strike();
    int prompts = 0;
    for (const Stop& k : {duelPanel, levelCard}) {
      ASSERT_TRUE(runUntil([&] { return shown(k.card.name); }, 20)) << k.card.name;
      eng->step();
      engine::Button* b = button(k.rateUs);
      ASSERT_TRUE(shown(k.rateUs) && b->canPress()) << k.rateUs;
      const engine::Rect r = b->gameObject().getComponent<engine::RectTransform>()->worldRect();
      EXPECT_EQ(eng->uiInput().buttonAt(r.x + r.w / 2, r.y + r.h / 2), b) << k.rateUs << " is covered";
      for (const char* coins : {k.card.reward, k.card.total}) {
        const engine::Rect n = obj(coins)->getComponent<engine::RectTransform>()->worldRect();
        EXPECT_TRUE(r.y >= n.y + n.h || r.y + r.h <= n.y || r.x >= n.x + n.w || r.x + r.w <= n.x)
            << k.rateUs << " covers " << coins;
      }
      ASSERT_TRUE(b->press());
      EXPECT_EQ(platform::dialogsStandIn(*eng).reviewPrompts(), ++prompts);
      platform::dialogsStandIn(*eng).closeReviewPrompt(0);
    }
  }
}

}  // namespace
