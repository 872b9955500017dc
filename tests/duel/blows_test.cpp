#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duel/damage_enemy.h"
#include "duel/damage_player.h"
#include "engine/device.h"
#include "support/duel_run.h"

namespace {

using Blows = DuelRun;

struct CountDownCase {
  int health, blow;
  std::vector<std::string> labels;  // frame by frame, from the blow on
  float restingFill;
  bool knockOut;
};

std::vector<std::string> evens(int from, int to) {
  std::vector<std::string> out;
  for (int v = from; v >= to; v -= 2) out.push_back(std::to_string(v));
  return out;
}

// The bar and label count down two points a frame from the health before the
// blow and rest on the last value not below the new health.
TEST_F(Blows, HealthCountsDownTwoPointsAFrame) {
  std::vector<std::string> tenToZero = evens(10, 2);
  tenToZero.insert(tenToZero.end(), 4, "0");
  const CountDownCase cases[] = {
      {100, 25, evens(100, 76), 0.76f, false},
      {10, 18, tenToZero, 0.0f, true},
  };
  for (const CountDownCase& c : cases) {
    SCOPED_TRACE("health " + std::to_string(c.health) + ", blow " + std::to_string(c.blow));
    restart();
    startDuel(1, 40, c.health);
    eng->step();
    player->DemagePlayer(c.blow);
    EXPECT_EQ(player->playerHealth, c.health - c.blow);
    std::vector<std::string> shown{text("PlayerHealthText")->text};
    for (int i = 0; i < 30; ++i) {
      eng->step();
      if (text("PlayerHealthText")->text != shown.back() || shown.size() < c.labels.size())
        shown.push_back(text("PlayerHealthText")->text);
    }
    EXPECT_EQ(shown, c.labels);
    EXPECT_FLOAT_EQ(image("PlayerHealthImage")->fillAmount(), c.restingFill);
    EXPECT_EQ(playerController::death, c.knockOut);
    EXPECT_EQ(playerAnimator().triggerCount("death"), c.knockOut ? 1 : 0);
    EXPECT_EQ(enemyAnimator().triggerCount("win"), c.knockOut ? 1 : 0);
    EXPECT_EQ(playerAnimator().lastTrigger().rfind(c.knockOut ? "death" : "hit", 0), 0u);
  }
}

// The opponent's count-down and knock-out line: exactly 0 left is out, 1 left is not.
TEST_F(Blows, OpponentIsOutAtZeroAndStandsAtOne) {
  for (int leftOver : {0, 1}) {
    SCOPED_TRACE(leftOver);
    restart();
    startDuel(1);
    eng->step();
    GameController::power = 100 - leftOver;
    enemy->AiDamage();
    eng->runFrames(60);
    EXPECT_EQ(enemy->AiHealth, leftOver);
    EXPECT_EQ(AiFight::death, leftOver == 0);
    EXPECT_EQ(text("EnemyHealthText")->text, leftOver == 0 ? "0" : "2");  // rests one above an odd health
    EXPECT_EQ(enemyAnimator().triggerCount("death"), leftOver == 0 ? 1 : 0);
    EXPECT_EQ(playerAnimator().triggerCount("win"), leftOver == 0 ? 1 : 0);
  }
}

// A pending power hit fires the strike without a tap, shows the burning hand,
// and the blow that lands deals twice the meter's power; the label keeps the
// undoubled value.
TEST_F(Blows, PendingPowerHitStrikesByItselfForDoubleDamage) {
  startDuel(1);
  skipIntro();
  eng->runFrames(20);
  Velk_GameController::powerHit = true;
  const int aiBefore = enemy->AiHealth;
  while (playerController::action) eng->step();
  const int meterPower = GameController::power;
  EXPECT_TRUE(obj("fireHand")->activeSelf());
  EXPECT_EQ(GameController::gameStart, 1);
  eng->runFor(1.5);
  EXPECT_EQ(aiBefore - enemy->AiHealth, 2 * meterPower);
  EXPECT_EQ(GameController::power, 2 * meterPower);
  EXPECT_EQ(text("powerText")->text, std::to_string(meterPower));
  EXPECT_FALSE(Velk_GameController::powerHit);
}

// The offer shows exactly while the player's second turn is open and the
// coins have been found short during the duel.
TEST_F(Blows, PowerHitOfferOnlyOnTheSecondTurnWithCheckPowerHit) {
  struct Seen {
    int turn;
    bool check;
    bool shown;
  };
  startDuel(1, 40, 500);  // the player survives three exchanges
  skipIntro();
  std::vector<Seen> seen;
  for (int turn = 1; turn <= 3; ++turn) {
    for (bool check : {false, true}) {
      GameController::checkPowerHit = check;
      eng->step();
      seen.push_back({turn, check, obj("powerHitButton")->activeSelf()});
    }
    ASSERT_TRUE(tap());
    while (playerController::action) eng->step();
    eng->step();
    EXPECT_FALSE(obj("powerHitButton")->activeSelf()) << "after strike " << turn;
    if (AiFight::death) break;
    while (!playerController::action) eng->step();
  }
  for (const Seen& s : seen) EXPECT_EQ(s.shown, s.turn == 2 && s.check) << "turn " << s.turn << " check " << s.check;
}

// Two contact begins in one strike: two blows, two vibrations, two effects,
// each copy gone 0.8 s later.
TEST_F(Blows, EveryContactBeginOfAStrikeLandsItsOwnBlow) {
  startDuel(1);
  skipIntro();
  const int aiBefore = enemy->AiHealth;
  ASSERT_TRUE(tap());
  while (playerController::action) eng->step();
  const int strikePower = GameController::power;
  while (enemy->AiHealth == aiBefore) eng->step();
  // The head's collider goes off and on again while the hand is still in it.
  auto* head = obj("EnemyHead")->getComponent<engine::SphereCollider>();
  ASSERT_TRUE(head->overlaps(*obj("PlayerHand")->getComponent<engine::SphereCollider>()));
  head->setEnabled(false);
  head->setEnabled(true);
  eng->step(0.02);
  EXPECT_EQ(aiBefore - enemy->AiHealth, 2 * strikePower);
  EXPECT_EQ(eng->device().vibrations(), 2);
  auto copies = [&] {
    int n = 0;
    for (auto& o : eng->objects()) n += o->name == "particles(Clone)" && !o->destroying();
    return n;
  };
  EXPECT_EQ(copies(), 2);
  EXPECT_TRUE(obj("particles(Clone)")->activeInHierarchy());
  eng->runFor(0.75);
  EXPECT_EQ(copies(), 2);
  eng->runFor(0.1);
  EXPECT_EQ(copies(), 0);
}

// A hand with the other fighter's tag does nothing to a head.
TEST_F(Blows, WrongHandTagIsIgnored) {
  startDuel(1);
  eng->step();
  struct Case {
    const char* head;
    const char* tag;
  };
  for (const Case c : {Case{"EnemyHead", "Enemy Hand"}, Case{"PlayerHead", "Player Hand"}}) {
    SCOPED_TRACE(c.head);
    obj(c.head)->getComponent<engine::SphereCollider>()->setEnabled(true);
    engine::GameObject& stray = eng->create("Stray");
    stray.tag = c.tag;
    stray.addComponent<engine::SphereCollider>(engine::Vec3{}, 0.1f);
    stray.transform().setPosition(obj(c.head)->transform().position());
    const std::uint64_t before = engine::SphereCollider::contactsBegun(*eng);
    eng->step(0.02);
    EXPECT_GT(engine::SphereCollider::contactsBegun(*eng), before) << "the contact did begin";
    EXPECT_EQ(enemy->AiHealth, 100);
    EXPECT_EQ(player->playerHealth, 100);
    EXPECT_EQ(eng->device().vibrations(), 0);
    EXPECT_EQ(eng->find("particles(Clone)"), nullptr);
    eng->destroy(&stray);
    eng->step();
  }
}

}  // namespace

namespace {

// A tap while no turn is open waits in slap and fires on the first fixed step of the next turn.
TEST_F(Blows, EarlyTapWaitsForTheNextTurn) {
  startDuel(1, 40, 500);
  skipIntro();
  ASSERT_TRUE(tap());
  while (playerController::action) eng->step();
  eng->runFor(8);  // the opponent's turn
  Velk_GameController::slap = true;
  while (!playerController::action) eng->step();
  const int struck = strikes(playerAnimator());
  eng->step(0.02);
  EXPECT_EQ(strikes(playerAnimator()), struck + 1);
  EXPECT_FALSE(playerController::action);
  EXPECT_FALSE(Velk_GameController::slap);
  EXPECT_EQ(GameController::gameStart, 2);
}

// A record with no full health leaves an empty bar, not a broken one.
TEST_F(Blows, ZeroFullHealthShowsAnEmptyBar) {
  startDuel(1, 40, 0);
  eng->step();
  EXPECT_EQ(image("PlayerHealthImage")->fillAmount(), 0.0f);
  EXPECT_EQ(text("PlayerHealthText")->text, "0");
}

}  // namespace
