// The back key on the screens before play, as Android users expect it: the
// dialog on top closes first, one a press, and only then does the screen's
// own back run (the menu's exit dialogue, the level selection's way back).
#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/input.h"
#include "platform/dialogs_standin.h"
#include "platform/services.h"
#include "platform/standins.h"
#include "support/frontend_run.h"

namespace {

class BackKey : public FrontendRun {
 protected:
  void SetUp() override {
    FrontendRun::SetUp();
    eng->device().setPlatform(engine::Platform::Android);
    progress(1);
  }
  void back() {
    eng->input().pressKey(engine::Key::Escape);
    eng->step();
  }
};

TEST_F(BackKey, InTheMenuEachPressClosesTheDialogOnTopBeforeTheExitDialogueOpens) {
  open("MainMenu");
  ASSERT_TRUE(click("OpenStore"));
  ASSERT_TRUE(click("OpenHelp"));  // help over the store
  back();
  EXPECT_FALSE(shown("HelpScreen"));
  EXPECT_TRUE(shown("CoinStore"));
  EXPECT_FALSE(shown("ExitDialogue"));
  back();
  EXPECT_FALSE(shown("CoinStore"));
  EXPECT_FALSE(shown("ExitDialogue"));
  back();
  EXPECT_TRUE(shown("ExitDialogue"));  // nothing open: the exit dialogue, as ever
  back();
  EXPECT_FALSE(shown("ExitDialogue"));  // a second press closes it
  EXPECT_EQ(eng->activeScene(), "MainMenu");
}

TEST_F(BackKey, AnAlertOverTheScreenClosesFirst) {
  open("LevelSelection");
  platform::dialogs(*eng).showAlert("Oops", "No video is ready.", "OK");
  eng->step();
  ASSERT_TRUE(shown("AlertDialog"));
  back();
  EXPECT_FALSE(shown("AlertDialog"));
  EXPECT_EQ(eng->activeScene(), "LevelSelection");
  back();
  eng->step();
  EXPECT_EQ(eng->activeScene(), "PlayerSelection");  // then the way back, as ever
}

}  // namespace
