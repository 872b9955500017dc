// The coin store: buying checks the saved balance, takes the price, confirms
// "Bullets" (exactly) with a dialog and saves at once; too few coins only
// alert. The panel is filled and wired the first time it is shown, keeps
// the balance label current while shown, and closing it leaves the game at
// normal speed with sound on.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/ui.h"
#include "support/store_run.h"

namespace {

// The first string is the text on the button and in the dialog, the second the name the purchase
// goes by, the first number the price and the last string the icon's sprite.
const scenes::StoreItemDef kBullets{"Power Bullets", "Bullets", 100, 25, "bolt"};
const scenes::StoreItemDef kStar{"Lucky Star", "LuckyStar", 100, 1, "star"};
const scenes::StoreItemDef kLowerBullets{"Spare Bullets", "bullets", 100, 5, "bolt"};

class CoinStoreTest : public StoreRun {};

TEST_F(CoinStoreTest, PurchaseTakesThePriceConfirmsBulletsAndSaves) {
  struct Case {
    const char* what;
    int balance;
    scenes::StoreItemDef item;
    int coinsAfter;
    int savedAfter;  // -1: no save file
    std::vector<platform::AlertRecord> alerts;
  };
  // The price is 100 in all but the last case, so 100 buys and leaves 0 while 99 leaves the
  // balance alone and writes nothing. The free item is bought with 0 coins, since 0 covers 0, and
  // its savedAfter of 0 rather than -1 shows that this purchase saves too.
  const Case cases[] = {
      {"exactly the price", 100, kStar, 0, 0, {}},
      {"one coin short", 99, kStar, 99, -1, {{"Alert", " You Don't Have Enough Coins !", "Ok"}}},
      {"bullets", 350, kBullets, 250, 250, {{"Congratulations", "Power Bullets Added to Your Inventory !", "Ok"}}},
      {"bullets in lower case", 350, kLowerBullets, 250, 250, {}},
      {"bullets one coin short", 99, kBullets, 99, -1, {{"Alert", " You Don't Have Enough Coins !", "Ok"}}},
      {"free item", 0, {"Gift", "Gift", 0, 1, "star"}, 0, 0, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Without a new start the save file of the case before would still be there, and a refused
    // purchase could not show -1.
    fresh();
    openScreen(k.balance, items({k.item}));
    openStore();
    ASSERT_TRUE(click("ItemButton0"));
    // Both balances are read before another frame is stepped, so the save has to happen inside the
    // click.
    EXPECT_EQ(coins(), k.coinsAfter);
    EXPECT_EQ(savedCoins(), k.savedAfter);
    ASSERT_EQ(alerts().size(), k.alerts.size());
    for (std::size_t i = 0; i < k.alerts.size(); ++i) {
      EXPECT_EQ(alerts()[i].title, k.alerts[i].title);
      EXPECT_EQ(alerts()[i].message, k.alerts[i].message);
      EXPECT_EQ(alerts()[i].button, k.alerts[i].button);
    }
    eng->step();
    EXPECT_EQ(object("Coins")->getComponent<engine::Text>()->text, std::to_string(k.coinsAfter));
  }
}

TEST_F(CoinStoreTest, EachPurchaseInARowTakesItsPriceAndSaves) {
  // 250 pays for two items at 100 each, 250 to 150 to 50, and falls short of a third.
  openScreen(250, items({kStar, kBullets}));
  openStore();
  ASSERT_TRUE(click("ItemButton0"));
  EXPECT_EQ(savedCoins(), 150);
  ASSERT_TRUE(click("ItemButton1"));
  EXPECT_EQ(savedCoins(), 50);
  EXPECT_FALSE(click("ItemButton1"));  // the confirmation is up and takes the touches
  ASSERT_TRUE(click("CloseAlert"));
  ASSERT_TRUE(click("ItemButton1"));  // 50 left: not enough
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(savedCoins(), 50);
  ASSERT_EQ(alerts().size(), 2u);
  EXPECT_EQ(alerts()[1].title, "Alert");
  // The alert covers the game but does not hold it: the store still counts.
  eng->step();
  EXPECT_EQ(object("Coins")->getComponent<engine::Text>()->text, "50");
}

TEST_F(CoinStoreTest, PanelIsFilledWhenFirstShownAndOnlyThen) {
  openScreen(1000, items({kBullets, kStar, {"Champion Cup", "ChampionCup", 1000, 1, "trophy"}}));
  EXPECT_FALSE(shown("CoinStore"));
  EXPECT_FALSE(click("ItemButton0"));  // hidden with the panel
  // The store component has not started while its panel is hidden, so nothing is filled until the
  // first showing.
  EXPECT_FALSE(store().started());
  openStore();
  EXPECT_TRUE(shown("CoinStore"));
  const char* expected[][3] = {
      {"Power Bullets", "100", "bolt"}, {"Lucky Star", "100", "star"}, {"Champion Cup", "1000", "trophy"}};
  for (int i = 0; i < 3; ++i) {
    engine::Button* b = store().VirtualItems[i].ItemButton;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gameObject().name, "ItemButton" + std::to_string(i));
    auto child = [&](const char* name) {
      for (auto* c : b->gameObject().children())
        if (c->name == name) return c;
      // The cast gives both return statements the same type; a bare nullptr would break the
      // lambda's return type deduction.
      return static_cast<engine::GameObject*>(nullptr);
    };
    ASSERT_NE(child("Name"), nullptr);
    EXPECT_EQ(child("Name")->getComponent<engine::Text>()->text, expected[i][0]);
    EXPECT_EQ(child("Price")->getComponent<engine::Text>()->text, expected[i][1]);
    EXPECT_EQ(child("Icon")->getComponent<engine::Image>()->sprite, expected[i][2]);
  }
  EXPECT_EQ(object("Coins")->getComponent<engine::Text>()->text, "1000");

  // Closed and shown again: the buttons are not wired a second time.
  ASSERT_TRUE(click("CloseStore"));
  EXPECT_FALSE(shown("CoinStore"));
  openStore();
  // 1000 less one price of 100 is 900; a button wired twice would charge twice and leave 800. The
  // star brings up no dialog, so the alert count below stays 0.
  ASSERT_TRUE(click("ItemButton1"));
  EXPECT_EQ(coins(), 900);
  EXPECT_EQ(alerts().size(), 0u);
}

TEST_F(CoinStoreTest, BalanceLabelFollowsTheSavedCoinsWhileShown) {
  openScreen(40, items({kStar}));
  openStore();
  EXPECT_EQ(object("Coins")->getComponent<engine::Text>()->text, "40");
  SaveData::Instance->Coins = 290;  // a reward paid elsewhere
  eng->step();
  EXPECT_EQ(object("Coins")->getComponent<engine::Text>()->text, "290");
}

TEST_F(CoinStoreTest, ClosingLeavesTheGameAtNormalSpeedWithSoundOn) {
  struct Case {
    float timeScale;
    bool audioPaused;
  };
  // A paused and muted game, a normal one and one at half speed: all must end at 1, so closing
  // sets the speed instead of putting back the earlier one.
  for (const Case& k : {Case{0, true}, Case{1, false}, Case{0.5f, false}}) {
    SCOPED_TRACE(k.timeScale);
    fresh();
    openScreen(0, items({kStar}));
    openStore();
    // Set after the store has opened, so that the values closing has to overwrite are exactly
    // these.
    eng->timeScale = k.timeScale;
    eng->audio().pause(k.audioPaused);
    ASSERT_TRUE(click("CloseStore"));
    EXPECT_EQ(eng->timeScale, 1.0f);
    EXPECT_FALSE(eng->audio().paused());
    EXPECT_FALSE(shown("CoinStore"));
    EXPECT_TRUE(shown("OpenStore"));
  }
}

TEST_F(CoinStoreTest, ItemsStayInsideTheCardWithoutOverlapping) {
  for (int n = 1; n <= scenes::kMaxStoreItems; ++n) {
    SCOPED_TRACE(n);
    fresh();
    std::vector<scenes::StoreItemDef> list(static_cast<std::size_t>(n), kStar);
    openScreen(0, items(list));
    openStore();
    const engine::Rect card = object("CoinStoreCard")->getComponent<engine::RectTransform>()->worldRect();
    std::vector<engine::Rect> cells;
    for (auto& item : store().VirtualItems) {
      const engine::GameObject& b = item.ItemButton->gameObject();
      const engine::Rect r = b.getComponent<engine::RectTransform>()->worldRect();
      EXPECT_GE(r.x, card.x);
      EXPECT_GE(r.y, card.y);
      EXPECT_LE(r.x + r.w, card.x + card.w);
      EXPECT_LE(r.y + r.h, card.y + card.h);
      // Two rectangles overlap when on both axes each starts before the other ends. The
      // comparisons are strict, so cells at 0 to 10 and 10 to 20 only touch and pass.
      for (const engine::Rect& o : cells)
        EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h);
      // Added after the comparison, or the cell would be found to overlap itself.
      cells.push_back(r);
      for (auto* c : b.children()) {
        const engine::Rect cr = c->getComponent<engine::RectTransform>()->worldRect();
        EXPECT_GE(cr.y, r.y) << c->name;
        EXPECT_LE(cr.y + cr.h, r.y + r.h + 0.01f) << c->name;
      }
    }
  }
}

}  // namespace
