// The duel screen's extras, pressed as a player presses them: health and
// power boosts bought with coins, the rewarded video offered when the coins
// are short, the audience's bet, and the pending rewards that a shown video
// pays.
#include <gtest/gtest.h>

#include "engine/art.h"
#include "support/duel_screen_run.h"

namespace {

class Boosts : public DuelScreenRun {
 protected:
  bool interactable(const std::string& name) const { return button(name)->interactable; }
  std::string sprite(const std::string& name) const { return image(name)->sprite; }
};

// Coins 120, health price 100: the purchase leaves 20, the fighter gains 25
// full and current health, the price rises to 150, "+25" flashes for 0.5 s,
// the record is saved, and both buttons now offer a video.
TEST_F(Boosts, HealthPurchase) {
  start({.coins = 120, .health = 100, .healthPrice = 100, .powerPrice = 50});
  skipIntro();
  EXPECT_EQ(label("healthPriceText1"), "Get Health");
  EXPECT_EQ(label("healthPriceText"), "100");
  EXPECT_EQ(sprite("healthCoinsImage"), "coin");

  ASSERT_TRUE(button("heathGetButton")->press());
  EXPECT_EQ(record().Coins, 20);
  EXPECT_EQ(player->TotalHealth, 125);
  EXPECT_EQ(player->playerHealth, 125);
  EXPECT_EQ(label("PlayerHealthText"), "125");
  EXPECT_EQ(record().PlayerHealth, 125);
  EXPECT_EQ(record().HealthPrice, 150);
  EXPECT_EQ(record().PowerPrice, 50);
  EXPECT_EQ(label("coinsText"), "20");
  const nlohmann::json file = savedFile();
  EXPECT_EQ(file["Coins"], 20);
  EXPECT_EQ(file["HealthPrice"], 150);
  EXPECT_EQ(file["PlayerHealth"], 125);
  for (const char* boost : {"health", "power"}) {
    const std::string b = boost;
    EXPECT_EQ(label(b + "PriceText1"), "Watch Ads to") << b;
    EXPECT_EQ(sprite(b + "CoinsImage"), "video") << b;
  }
  EXPECT_EQ(label("healthPriceText"), "Get Health");
  EXPECT_EQ(label("powerPriceText"), "Get Power");
  EXPECT_FALSE(interactable("heathGetButton")) << "no video to offer";
  EXPECT_FALSE(interactable("powerGetButton"));
  EXPECT_TRUE(GameController::checkPowerHit);

  EXPECT_TRUE(shown("plusHealthText"));
  eng->runFor(0.45);
  EXPECT_TRUE(shown("plusHealthText"));
  eng->runFor(0.1);
  EXPECT_FALSE(shown("plusHealthText"));
}

// Coins equal to the price buy the boost and leave nothing.
TEST_F(Boosts, PowerPurchaseWithExactlyThePrice) {
  start({.coins = 50, .power = 40, .healthPrice = 50, .powerPrice = 50});
  skipIntro();
  ASSERT_TRUE(button("powerGetButton")->press());
  EXPECT_EQ(record().Coins, 0);
  EXPECT_EQ(game->TotalPower, 55);
  EXPECT_EQ(record().PlayerPower, 55);
  EXPECT_EQ(record().PowerPrice, 100);
  EXPECT_EQ(record().HealthPrice, 50);
  EXPECT_TRUE(shown("plusPowerText"));
  EXPECT_EQ(savedFile()["PlayerPower"], 55);
  // The strength bought shows in the audience's chances at once.
  EXPECT_EQ(label("chanceWinText"), "54%");  // 100 + 55 against 100 + 30 at level 1
}

// Coins short and no facade (a run that opened on this scene): the buttons
// cannot be pressed; the operation reached anyway only logs and saves the
// record as it is.
TEST_F(Boosts, ShortCoinsWithoutAVideo) {
  start({.coins = 30, .healthPrice = 50, .powerPrice = 80});
  skipIntro();
  EXPECT_FALSE(interactable("heathGetButton"));
  EXPECT_FALSE(interactable("powerGetButton"));
  EXPECT_FALSE(button("heathGetButton")->press());
  EXPECT_FALSE(set("succesGetRewardButton"));
  EXPECT_FALSE(set("failGetRewardButton"));

  level->GetHealth();
  level->GetPower();
  EXPECT_EQ(log.count("watch ads to get coins"), 2);
  EXPECT_FALSE(Velk_GameController::rewardscoins);
  const nlohmann::json file = savedFile();
  EXPECT_EQ(file["Coins"], 30);
  EXPECT_EQ(file["HealthPrice"], 50);
  EXPECT_EQ(file["PowerPrice"], 80);
  EXPECT_EQ(player->TotalHealth, 100);

  level->PowerHit();
  level->GetReward();
  EXPECT_FALSE(Velk_GameController::powerHitReward);
  EXPECT_FALSE(Velk_GameController::rewardscoins);
}

// Coins short with a video ready: the button plays it instead of buying; the
// video, once shown, pays 250 coins and saves, and the pop-up appears.
TEST_F(Boosts, ShortCoinsWithAVideoPayCoinsNotTheBoost) {
  adsReady();
  start({.coins = 30, .healthPrice = 50, .powerPrice = 50});
  skipIntro();
  EXPECT_TRUE(interactable("heathGetButton"));
  EXPECT_EQ(label("healthPriceText1"), "Watch Ads to");
  // The tiles' decoration says what the video pays, not the boost.
  for (const char* tile : {"health", "power"}) {
    EXPECT_EQ(label(std::string(tile) + "BoostGain"), "+250") << tile;
    EXPECT_EQ(sprite(std::string(tile) + "BoostSymbol"), engine::sprites::Coin) << tile;
  }
  EXPECT_TRUE(set("succesGetRewardButton"));
  EXPECT_TRUE(set("failGetRewardButton"));

  ASSERT_TRUE(button("heathGetButton")->press());
  EXPECT_TRUE(Velk_GameController::rewardscoins);
  EXPECT_TRUE(log.contains("watch ads to get coins"));
  ASSERT_TRUE(sdk().advertOnScreen().has_value());
  EXPECT_EQ(sdk().advertOnScreen()->kind, platform::AdKind::RewardedVideo);
  EXPECT_EQ(record().Coins, 30);

  watchAdvertToTheEnd();
  EXPECT_FALSE(Velk_GameController::rewardscoins);
  EXPECT_EQ(record().Coins, 280);
  EXPECT_EQ(savedFile()["Coins"], 280);
  EXPECT_EQ(label("coinsText"), "280");
  EXPECT_EQ(player->TotalHealth, 100);
  EXPECT_EQ(record().HealthPrice, 50);
  EXPECT_EQ(label("healthPriceText"), "50");  // now within reach
  EXPECT_EQ(label("healthBoostGain"), "+25");
  EXPECT_EQ(sprite("healthBoostSymbol"), engine::sprites::Heart);
  EXPECT_EQ(label("powerBoostGain"), "+15");
  EXPECT_EQ(sprite("powerBoostSymbol"), engine::sprites::Bolt);
  EXPECT_TRUE(shown("CongratePannel"));
  eng->runFor(2.1);
  EXPECT_FALSE(shown("CongratePannel"));
  // Both the facade and the level controller heard the notification.
  EXPECT_EQ(log.count("OnRewardedVideoShown video-1"), 2);
}

struct Strengths {
  const char* name;
  int health, power, enemyHealth, highDamage;
  const char* chance;
  const char* enemyChance;
  float fill;
  const char* bet;
};

// The audience display fills in when the duel screen opens, from the full
// strengths of both fighters.
TEST_F(Boosts, AudienceBetsOnTheStrongerSide) {
  for (const Strengths& s : {
           Strengths{"140 against 120", 100, 40, 100, 20, "53%", "47%", 0.53846f, "Audience is betting on You"},
           Strengths{"even", 100, 40, 120, 20, "50%", "50%", 0.5f, "Audience is betting on You"},
           Strengths{"49.9", 459, 40, 480, 21, "49%", "51%", 0.499f, "Audience is betting on Nosy Ned"},
           Strengths{"nothing at all", 0, 0, 0, 0, "50%", "50%", 0.5f, "Audience is betting on You"},
       }) {
    SCOPED_TRACE(s.name);
    TearDown();
    SetUp();
    start({});
    player->TotalHealth = s.health;
    game->TotalPower = s.power;
    enemy->TotalHealth = s.enemyHealth;
    enemy->HighDamage = s.highDamage;
    skipIntro();
    EXPECT_EQ(label("chanceWinText"), s.chance);
    EXPECT_EQ(label("EnemyChanceText"), s.enemyChance);
    EXPECT_NEAR(image("chanceWinImage")->fillAmount(), s.fill, 1e-4);
    EXPECT_EQ(label("betingText"), s.bet);
  }
}

// One shown video pays every pending reward, coins first, whichever request
// it answers; a flag whose video never came stays pending into the next level.
TEST_F(Boosts, OneShownVideoPaysBothPendingRewards) {
  start({.coins = 7});
  Velk_GameController::rewardscoins = true;
  Velk_GameController::powerHitReward = true;
  eng->loadScene("GamePlay");  // a retry: the flags live on
  eng->step();
  EXPECT_TRUE(Velk_GameController::rewardscoins);
  EXPECT_TRUE(Velk_GameController::powerHitReward);
  EXPECT_FALSE(Velk_GameController::powerHit);

  sdk().rewardedVideoShown.emit("video-9");
  EXPECT_EQ(record().Coins, 257);
  EXPECT_EQ(savedFile()["Coins"], 257);
  EXPECT_TRUE(Velk_GameController::powerHit);
  EXPECT_FALSE(Velk_GameController::rewardscoins);
  EXPECT_FALSE(Velk_GameController::powerHitReward);
  EXPECT_TRUE(log.contains("OnRewardedVideoShown video-9"));
  EXPECT_TRUE(set("CongratePannel"));
}

// The power-hit offer plays a video; when it has been shown the player's
// fighter strikes at once with the burning hand, for twice the meter's power.
TEST_F(Boosts, PowerHitOfferEarnsADoubleStrike) {
  adsReady();
  start({.power = 40});
  skipIntro();
  ASSERT_TRUE(tap());
  eng->runFor(14.5);  // the opponent's turn, and the player's second turn opens
  ASSERT_TRUE(playerController::action);
  EXPECT_TRUE(GameController::checkPowerHit) << "the tap found both boosts too dear";
  ASSERT_TRUE(shown("powerHitButton"));
  ASSERT_TRUE(button("powerHitButton")->press());
  EXPECT_TRUE(Velk_GameController::powerHitReward);
  EXPECT_FALSE(Velk_GameController::powerHit);

  const int before = enemy->AiHealth;
  watchAdvertToTheEnd();
  EXPECT_FALSE(Velk_GameController::powerHitReward);
  ASSERT_TRUE(runUntil([] { return !playerController::action; }, 0.1)) << "strikes with no tap";
  const int power = GameController::power;
  ASSERT_TRUE(runUntil([&] { return enemy->AiHealth != before; }, 2));
  EXPECT_EQ(before - enemy->AiHealth, 2 * power);
  EXPECT_FALSE(Velk_GameController::powerHit);
}

}  // namespace

namespace {

// Touches go to what is drawn on top: the boosts over the tap surface during
// the duel, the dimmed end panel over the boosts once it is up.
TEST_F(Boosts, TouchesReachTheBoostOnlyWhileNothingCoversIt) {
  start({.coins = 500});
  skipIntro();
  const engine::Rect r = obj("heathGetButton")->getComponent<engine::RectTransform>()->worldRect();
  const float x = r.x + r.w / 2, y = r.y + r.h / 2;
  EXPECT_TRUE(eng->uiInput().pressAt(x, y));
  EXPECT_EQ(record().Coins, 450);
  EXPECT_FALSE(Velk_GameController::slap) << "the tap surface under it got nothing";

  obj("completePannel")->setActive(true);
  EXPECT_FALSE(eng->uiInput().pressAt(x, y));
  EXPECT_EQ(record().Coins, 450);
}

}  // namespace
