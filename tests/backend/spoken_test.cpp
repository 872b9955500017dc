// What the game says in words for a screen reader, read back from the
// engine's announcements: the button the keyboard lands on, whose turn it
// is, each blow with its damage (and how well the player's tap caught the
// meter), and the result with its coins.
#include <gtest/gtest.h>

#include <regex>

#include "engine/announcements.h"
#include "engine/prefs.h"
#include "persistence/save_data.h"
#include "support/whole_game.h"

namespace {

class Spoken : public WholeGame {
 protected:
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const engine::Announcement& a : eng->announcements().recent()) out.push_back(a.text);
    return out;
  }
  bool said(const std::string& pattern) const {
    const std::regex re(pattern);
    for (const std::string& l : lines())
      if (std::regex_match(l, re)) return true;
    return false;
  }
  std::string all() const {
    std::string s;
    for (const std::string& l : lines()) s += "\n  " + l;
    return s;
  }
};

TEST_F(Spoken, TheFocusTheTurnsTheBlowsAndTheResultAreSaid) {
  engine::Prefs::setInt("ConsentStatus", 1);
  eng->loadScene("MainMenu");
  ASSERT_TRUE(runUntil([&] { return pressable("PlayBtn"); }, 5));
  key(SDLK_TAB);
  EXPECT_TRUE(said("[A-Z][a-z ]+")) << "the focused button, in words:" << all();
  EXPECT_FALSE(said(".*Btn.*")) << all();

  eng->loadScene("GamePlay");
  const std::int32_t coinsBefore = SaveData::CurrentOrNew().Coins;
  for (int i = 0; i < 300 * 60 && !said("You win: .*"); ++i) {
    if (pressable("touchPannel") && i % 20 == 0) key(SDLK_SPACE);
    eng->step();
  }
  EXPECT_TRUE(said("Your turn")) << all();
  EXPECT_TRUE(said("You slap Nosy Ned: [0-9]+, (PERFECT|GREAT|GOOD|WEAK|POWER HIT)(\\. Knock-out!)?")) << all();
  EXPECT_TRUE(said("Nosy Ned slaps you: [0-9]+")) << all();
  const std::int32_t won = SaveData::CurrentOrNew().Coins - coinsBefore;
  EXPECT_TRUE(said("You win: " + std::to_string(won) + " coins")) << all();
}

}  // namespace
