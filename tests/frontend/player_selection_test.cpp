/*
 * Checks the player selection screen: which fighters are locked, what the arrows, bars and stage
 * show, and what Play and Back leave in the GameManager singleton. Most tests swap in a made-up
 * roster through fighters(), which changes the shared frontend content, so it has to run before
 * the scene is opened. The screen counts fighters from 0 with currentIndex(), while the stage
 * objects and CurrentPlayer count from 1.
 */
#include <vector>

#include "engine/device.h"
#include "engine/input.h"
#include "engine/render.h"
#include "frontend/velk_player_selection.h"
#include "support/frontend_run.h"

namespace {

class PlayerSelection : public FrontendRun {
 protected:
  // Fighters requiring these levels, with their speed ratings.
  void fighters(const std::vector<int>& levelRequired, bool loadingSequence = false) {
    // Works on a copy of the current content and hands it back whole, so everything but the roster
    // and the loading sequence stays as it was.
    scenes::FrontendContent c = scenes::frontendContent();
    c.players.Players.clear();
    for (std::size_t i = 0; i < levelRequired.size(); ++i)
      c.players.Players.push_back({"Fighter" + std::to_string(i),
                                   "Needs level " + std::to_string(levelRequired[i]),
                                   static_cast<int>(25 * (i + 1)),
                                   40,
                                   60,
                                   levelRequired[i],
                                   {}});
    c.players.LoadingSequence = loadingSequence;
    scenes::setFrontendContent(c);
  }
  // Needs the PlayerSelection scene to be open, as the lookup result is dereferenced directly.
  Velk_PlayerSelection& screen() { return *eng->findObjectOfType<Velk_PlayerSelection>(); }
  std::string info() { return widget<engine::Text>("InfoText")->text; }
};

TEST_F(PlayerSelection, FightersAreLockedWhileTheSavedLevelIsBelowTheirs) {
  fighters({1, 3, 2});
  progress(2);
  open("PlayerSelection");
  struct Row {
    bool locked;
    const char* info;
    float speedFill;
  };
  // With saved level 2, the fighter needing 3 is locked and the one needing exactly 2 is open. The
  // speeds set by fighters() are 25, 50 and 75, which the bar shows as hundredths: 0.25, 0.5 and
  // 0.75.
  const std::vector<Row> rows = {{false, "", 0.25f}, {true, "Needs level 3", 0.5f}, {false, "", 0.75f}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("fighter " + std::to_string(i));
    // The screen opens on the first fighter, so only the later rows need a step.
    if (i > 0) {
      ASSERT_TRUE(click("NextBtn"));
    }
    EXPECT_EQ(screen().currentIndex(), static_cast<int>(i));
    EXPECT_EQ(screen().Players[i].Locked, rows[i].locked);
    EXPECT_EQ(info(), rows[i].info);
    EXPECT_EQ(button("PlayBtn")->interactable, !rows[i].locked);
    EXPECT_FLOAT_EQ(widget<engine::Image>("Speed_Bar")->fillAmount(), rows[i].speedFill);
    EXPECT_FLOAT_EQ(widget<engine::Image>("Handling_Bar")->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(widget<engine::Image>("Acceleration_Bar")->fillAmount(), 0.6f);
    // Exactly one stage object may show at a time, a locked fighter's included.
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(shown("PlayerObject_" + std::to_string(k + 1)), k == i);
  }
  // Back on the locked one: its play button cannot be pressed.
  ASSERT_TRUE(click("PrevBtn"));
  EXPECT_FALSE(click("PlayBtn"));
  // Still 0, so the refused press did not start a session.
  EXPECT_EQ(GameManager::Instance().SessionStatus, 0);
}

TEST_F(PlayerSelection, ArrowsShowOnlyWhereThereIsAFighterToGoTo) {
  for (int count : {1, 2, 3}) {
    SCOPED_TRACE(std::to_string(count) + " fighters");
    // The parentheses matter: they give count entries of level 1, where braces would give the two
    // entries count and 1.
    fighters(std::vector<int>(count, 1));
    progress(1);
    open("PlayerSelection");
    for (int i = 0; i < count; ++i) {
      if (i > 0) {
        ASSERT_TRUE(click("NextBtn"));
      }
      // A single fighter is first and last at once, so both arrows are hidden; of three, the
      // middle one shows both.
      EXPECT_EQ(shown("PrevBtn"), i != 0) << "at " << i;
      EXPECT_EQ(shown("NextBtn"), i != count - 1) << "at " << i;
    }
  }
}

TEST_F(PlayerSelection, PlayWritesTheChoiceAndLoadsTheNextSceneBehindTheLoadingScreen) {
  fighters({1, 1, 1});
  progress(1);
  open("PlayerSelection");
  EXPECT_FALSE(shown("LoadingScreen"));
  ASSERT_TRUE(click("NextBtn"));
  ASSERT_TRUE(click("NextBtn"));
  ASSERT_TRUE(click("PlayBtn"));
  // Two steps from index 0 reach index 2, which is written as fighter 3.
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 3);
  EXPECT_EQ(GameManager::Instance().SessionStatus, 1);
  EXPECT_TRUE(shown("LoadingScreen"));
  ASSERT_NE(screen().backgroundLoad(), nullptr);  // at once without the loading sequence
  EXPECT_EQ(screen().backgroundLoad()->scene, "LevelSelection");
  EXPECT_TRUE(runUntilScene("LevelSelection", 3));
  // Read again in the next scene, to show that the choice survives the change.
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 3);
}

TEST_F(PlayerSelection, BackLeavesTheBridgeAsItWas) {
  fighters({1, 1});
  progress(1);
  // Not the number of the fighter the screen opens on, so writing the shown fighter on the way in
  // or out would turn this into 1.
  GameManager::Instance().CurrentPlayer = 2;
  open("PlayerSelection");
  EXPECT_EQ(screen().currentIndex(), 0);  // every visit opens on the first fighter
  ASSERT_TRUE(click("BackBtn"));
  eng->step();
  EXPECT_EQ(eng->activeScene(), "MainMenu");
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 2);
  EXPECT_EQ(GameManager::Instance().SessionStatus, 0);
}

// The stage shows each fighter's own body in its own look, one at a time.
TEST_F(PlayerSelection, EachFighterStandsOnTheStageInItsOwnLook) {
  // The roster is not replaced here, because the colours and body parts checked below belong to
  // the game's own fighters.
  progress(6);
  open("PlayerSelection");
  const char* shirts[] = {"#2f6fe0", "#2fae5a", "#9b4fd8"};  // Blaze, Rocky, Mira
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      ASSERT_TRUE(click("NextBtn"));
    }
    for (int k = 0; k < 3; ++k) {
      const std::string body = "PlayerObject_" + std::to_string(k + 1) + "/Body";
      EXPECT_EQ(shown(body), k == i) << body;
    }
    const std::string torso = "PlayerObject_" + std::to_string(i + 1) + "/Body/Torso";
    EXPECT_EQ(widget<engine::MeshRenderer>(torso)->color.toHex(), shirts[i]);
  }
  // The third fighter is on the stage by now, so this finds a part of a hidden one and checks only
  // that it exists.
  EXPECT_NE(object("PlayerObject_2/Body/Headband"), nullptr);  // Rocky's own part
}

// As on every other screen of a phone, the back key goes back (on Android).
TEST_F(PlayerSelection, TheBackKeyGoesBackOnAndroid) {
  for (const char* platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    eng->device().setPlatform(*engine::platformNamed(platform));
    fighters({1});
    progress(1);
    open("PlayerSelection");
    // The key is pressed in both rounds; on desktop the scene must still be the same after the
    // frames that follow.
    eng->input().pressKey(engine::Key::Escape);
    eng->runFrames(3);
    EXPECT_EQ(eng->activeScene(), std::string(platform) == "android" ? "MainMenu" : "PlayerSelection");
  }
}

}  // namespace
