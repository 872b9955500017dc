// Stars through the game itself: a won level lights its stars on the win
// card, keeps them beside the save and shows them on the level grid and in
// the state line.
#include <gtest/gtest.h>

#include "app/run.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "persistence/level_stars.h"
#include "scenes/shared/palette.h"
#include "support/whole_game.h"

namespace {

class StarsRun : public WholeGame {
 protected:
  void SetUp() override {
    WholeGame::SetUp();
    engine::Prefs::setInt("ConsentStatus", 1);
  }
  int litStars(const std::string& prefix) const {
    int lit = 0;
    for (int i = 1; i <= 3; ++i)
      if (engine::GameObject* o = eng->find(prefix + std::to_string(i)))
        lit += o->getComponent<engine::Image>()->color == scenes::palette::kStarEarned;
    return lit;
  }
  // Level 1 from its scene to the win card, the meter stopped near `aim`
  // (its middle is the hardest slap).
  void winLevelOne(float aim = 0.5f) {
    eng->loadScene("GamePlay");
    for (int i = 0; i < 300 * 60 && !shown("completePannel"); ++i) {
      auto* tap = eng->find("touchPannel");
      auto* meter = eng->find("slider");
      if (tap && meter && tap->getComponent<engine::Button>()->canPress() &&
          std::abs(meter->getComponent<engine::Slider>()->value() - aim) < 0.04f)
        eng->uiInput().pressShortcut(engine::Key::Space);
      eng->step();
    }
    ASSERT_TRUE(shown("completePannel"));
    eng->step();
  }
};

TEST_F(StarsRun, AWonLevelShowsItsStarsOnTheWinCardTheGridAndTheStateLine) {
  winLevelOne();
  const int stars = LevelStars::of(1);
  ASSERT_GE(stars, 1);
  EXPECT_EQ(litStars("LevelCompleteStar"), stars);
  EXPECT_EQ(litStars("completeStar"), stars);
  EXPECT_FALSE(shown("LevelCompleteTrophy")) << "the stars take the trophy's place";
  const auto line = nlohmann::json::parse(run->stateLine());
  EXPECT_EQ(line["stars"], nlohmann::json({{"1", stars}}));

  eng->loadScene("LevelSelection");
  eng->step();
  EXPECT_EQ(litStars("1/Star"), stars);
  EXPECT_EQ(litStars("2/Star"), 0);
}

TEST_F(StarsRun, AWorseReplayLeavesTheBestStarsButTheCardSaysWhatThisWinEarned) {
  LevelStars::award(1, 3);
  winLevelOne(0.2f);  // soft slaps: a slow duel
  const int earned = litStars("LevelCompleteStar");
  EXPECT_GE(earned, 1);
  EXPECT_LT(earned, 3);
  EXPECT_EQ(LevelStars::of(1), 3);
}

}  // namespace
