// The fighter picked on the selection screen is the one that fights, in its
// own look and under its own name, against the level's own opponent; the
// other fighters stand hidden wherever the level puts them.
#include <gtest/gtest.h>

#include <string>

#include "engine/render.h"
#include "support/duel_screen_run.h"

namespace {

class ChosenFighter : public DuelScreenRun {
 protected:
  // As the fighter selection leaves the bridge: fighter `number` (from 1) chosen.
  void pick(int number) {
    GameManager::Instance().SessionStatus = 1;
    GameManager::Instance().CurrentPlayer = number;
  }

  // Plays until the duel's win panel is up, checking at every frame that the
  // picked fighter's name and body are the ones on screen.
  void winAs(const std::string& name, const std::string& object) {
    skipToDuel();
    int frames = 0;
    while (!shown("completePannel")) {
      ASSERT_LT(++frames, 60 * 200) << "the duel never ends";
      ASSERT_EQ(label("plaeyrNameText"), name);
      ASSERT_EQ(level->playerMain(), &player->gameObject());
      ASSERT_TRUE(player->gameObject().activeInHierarchy());
      for (const char* other : {"BlazeFighter", "RockyFighter", "MiraFighter"})
        if (other != object) {
          ASSERT_FALSE(obj(other)->activeInHierarchy()) << other;
        }
      ASSERT_FALSE(playerController::death);
      if (playerController::action && shown("touchPannel")) tap();
      eng->step();
    }
    EXPECT_EQ(label("plaeyrNameText"), name);
  }

  void skipToDuel() {
    ASSERT_TRUE(runUntil([&] { return shown("touchPannel"); }, 10));
  }

  // The colour of a part of the duel's fighter.
  std::string colourOf(const std::string& part) const {
    return obj(part)->getComponent<engine::MeshRenderer>()->color.toHex();
  }
};

TEST_F(ChosenFighter, RockyWinsALevelInHisOwnLookAndName) {
  pick(2);
  start({.level = 1, .health = 500});
  // His look: his own shirt, his own headband, none of Blaze's hair.
  EXPECT_EQ(colourOf("PlayerTorso"), "#2fae5a");
  EXPECT_NE(obj("PlayerHeadband"), nullptr);
  EXPECT_EQ(obj("PlayerFringe"), nullptr);
  EXPECT_EQ(game->playerName, "Rocky");
  EXPECT_EQ(image("playerImage")->color.toHex(), "#2fae5a");  // the portrait wears his shirt
  winAs("Rocky", "RockyFighter");
  EXPECT_TRUE(shown("PlayerControls_2/Name"));
  EXPECT_EQ(label("PlayerControls_2/Name"), "Rocky");
  EXPECT_EQ(record().Level, 2);
}

// Each level brings its own opponent, named on the cards and the bet, with
// the strength the level gives every opponent.
TEST_F(ChosenFighter, EachLevelHasItsOwnOpponent) {
  struct Case {
    int level;
    const char* name;
    const char* shirt;
    int health;
  };
  const Case cases[] = {
      {1, "Nosy Ned", "#e67e22", 100}, {3, "Iron Jaw", "#d63a32", 150}, {6, "King Bolo", "#6c5ce7", 225}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart(Folder::Emptied);
    start({.level = c.level});
    EXPECT_EQ(label("enemyNameText"), c.name);
    EXPECT_EQ(colourOf("EnemyTorso"), c.shirt);
    EXPECT_EQ(enemy->TotalHealth, c.health);
    skipToDuel();
    EXPECT_EQ(label("betingText").rfind("Audience is betting on ", 0), 0u);
  }
}

// Level 2 places the other two fighters on the beach towel, hidden. Whoever
// is picked fights from the primary spawn and the duel plays to its
// knock-out; the picked fighter is never moved off it.
TEST_F(ChosenFighter, ALevelWithSecondarySpawnsPlaysToAKnockOut) {
  for (int number : {1, 2, 3}) {
    SCOPED_TRACE(number);
    restart(Folder::Emptied);
    pick(number);
    start({.level = 2, .health = 500, .power = 60});
    const engine::Vec3 stand = player->gameObject().transform().position();
    const std::string names[] = {"Blaze", "Rocky", "Mira"};
    const std::string objects[] = {"BlazeFighter", "RockyFighter", "MiraFighter"};
    for (int i = 0; i < 3; ++i) {
      if (i == number - 1) continue;
      engine::GameObject* body = obj(objects[i]);
      ASSERT_NE(body, nullptr);
      EXPECT_FALSE(body->activeInHierarchy());
      // The level's secondary fighters (Rocky, Mira) stand on the towel.
      if (i > 0) {
        EXPECT_GT((body->transform().position() - stand).length(), 2.0f);
      }
    }
    winAs(names[number - 1], objects[number - 1]);
    EXPECT_TRUE(AiFight::death);
    EXPECT_EQ((player->gameObject().transform().position() - stand).length(), 0.0f);
  }
}

}  // namespace
