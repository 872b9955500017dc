// The first lost level tells the player how to get stronger, once: the next
// loss, in this run or the next, shows the dialog without it. What remembers
// it is the preferences file, never the progress record.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/paths.h"
#include "engine/prefs.h"
#include "support/duel_screen_run.h"

namespace {

class LossTip : public DuelScreenRun {
 protected:
  // Plays level 2 with a fighter who falls to the first blow, to its dialog.
  void loseADuel() {
    start({.level = 2, .health = 1, .power = 1});
    ASSERT_TRUE(runUntil([&] { return shown("touchPannel"); }, 10));
    strike();
    ASSERT_TRUE(runUntil([&] { return shown("LevelFailed"); }, 30));
  }
  static std::string file(const std::string& name) {
    std::ifstream in(engine::Paths::dataFile(name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(LossTip, TheFirstLossTellsOfTheBoostsOnce) {
  loseADuel();
  EXPECT_TRUE(shown("LossTip"));
  EXPECT_NE(label("LossTipText").find("Get Health and Get Power"), std::string::npos);
  EXPECT_EQ(engine::Prefs::getInt("LossTipShown"), 1);
  EXPECT_NE(file("prefs.json").find("LossTipShown"), std::string::npos);
  EXPECT_EQ(file("SavedGame.json").find("LossTip"), std::string::npos) << "the save record stays as it is";
  ASSERT_TRUE(button("RetryLevel")->press());

  loseADuel();  // the same run
  EXPECT_FALSE(shown("LossTip"));

  engine::Prefs::reload();  // the next start of the game reads the file again
  loseADuel();
  EXPECT_FALSE(shown("LossTip"));
}

}  // namespace
