// The back key in the duel: it opens the leave dialog, and with the pause
// menu, the help screen or the leave dialog open it closes that one first.
#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/input.h"
#include "support/duel_screen_run.h"

namespace {

class DuelBackKey : public DuelScreenRun {
 protected:
  void back() {
    eng->input().pressKey(engine::Key::Escape);
    eng->step();
  }
  // Level 1 on that platform, with the duel screen open.
  void duelOn(const char* platform) {
    eng->device().setPlatform(*engine::platformNamed(platform));
    start({.level = 1});
    ASSERT_TRUE(runUntil([&] { return shown("touchPannel"); }, 10));
  }
};

TEST_F(DuelBackKey, OpensTheLeaveDialogAndClosesWhatIsOnTopFirst) {
  duelOn("android");

  back();
  EXPECT_TRUE(shown("GameExit"));
  back();
  EXPECT_FALSE(shown("GameExit"));

  ASSERT_TRUE(button("PauseGame")->press());
  EXPECT_EQ(eng->timeScale, 0);
  back();
  EXPECT_FALSE(shown("PauseMenu"));
  EXPECT_EQ(eng->timeScale, 1);  // closing the pause menu resumes the game
  EXPECT_FALSE(shown("GameExit"));

  ASSERT_TRUE(button("OpenHelp")->press());
  back();
  EXPECT_FALSE(shown("HelpScreen"));
  EXPECT_FALSE(shown("GameExit"));

  // LEAVE on the leave dialog goes to the menu.
  back();
  ASSERT_TRUE(button("GameExitMainMenu")->press());
  eng->step();
  EXPECT_EQ(eng->activeScene(), "MainMenu");
}

// Over an end panel the key offers the way out, and a second press takes the
// offer back: the panel stays.
TEST_F(DuelBackKey, OverAnEndPanelItOffersTheWayOut) {
  eng->device().setPlatform(engine::Platform::Android);
  start({.level = 3, .health = 900, .power = 400});
  ASSERT_TRUE(runUntil(
      [&] {
        if (playerController::action && shown("touchPannel")) tap();
        return shown("completePannel");
      },
      60));
  back();
  EXPECT_TRUE(shown("GameExit"));
  back();
  EXPECT_FALSE(shown("GameExit"));
  EXPECT_TRUE(shown("completePannel"));
}

TEST_F(DuelBackKey, DoesNothingOnTheDesktop) {
  duelOn("desktop");
  back();
  EXPECT_FALSE(shown("GameExit"));
}

}  // namespace
