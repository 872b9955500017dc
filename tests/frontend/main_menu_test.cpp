/*
 * Drives the main menu through its buttons and the back key, and checks the dialogues, the
 * progress reset, quitting and the direct way into GamePlay. Much of the state involved outlives a
 * scene: SaveData::Instance, the GameManager singleton, the save file and the preferences. Tests
 * that depend on it therefore prepare it before opening the menu, and loops put back what an
 * earlier round left behind.
 */
#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "frontend/velk_main_menu.h"
#include "support/frontend_run.h"

namespace {

using MainMenu = FrontendRun;

TEST_F(MainMenu, StartingInTheMenuLoadsTheProgressOnceForTheRun) {
  saveFile(3, 120);
  open("MainMenu");
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->Level, 3);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_FALSE(shown("HelpScreen"));
  EXPECT_FALSE(shown("ExitDialogue"));
  EXPECT_TRUE(shown("PlayBtn"));

  SaveData::Instance->Coins = 999;  // not saved: a second load would lose it
  ASSERT_TRUE(click("PlayBtn"));
  eng->step();
  EXPECT_EQ(eng->activeScene(), "PlayerSelection");
  EXPECT_EQ(SaveData::Instance->Coins, 999);
  // The log covers both scenes, so a count of one shows that neither the menu nor the player
  // selection loaded a second time.
  EXPECT_EQ(log.count("Game Load Successful --> " + savePath()), 1);
}

TEST_F(MainMenu, TheBackKeyOpensTheExitDialogueOnAndroidOnly) {
  for (const char* platform : {"android", "desktop"}) {
    SCOPED_TRACE(platform);
    eng->device().setPlatform(*engine::platformNamed(platform));
    // Opening the menu anew must bring the dialogue back hidden, or the desktop round would still
    // see the one opened in the android round.
    open("MainMenu");
    eng->input().pressKey(engine::Key::Escape);
    eng->step();
    // The std::string makes this a comparison of text; two const char pointers would compare
    // addresses.
    EXPECT_EQ(shown("ExitDialogue"), std::string(platform) == "android");
    EXPECT_EQ(eng->activeScene(), "MainMenu");
  }
}

TEST_F(MainMenu, ResetWipesTheProgressWithOrWithoutASaveFile) {
  for (bool withFile : {true, false}) {
    SCOPED_TRACE(withFile ? "valid save file" : "no save file");
    if (withFile) saveFile(5, 900);
    open("MainMenu");
    if (withFile) {
      EXPECT_EQ(SaveData::Instance->Level, 5);
    }
    // The first round's reset wrote a save file, so it is removed here, after the menu has opened,
    // to let the reset itself run without one.
    if (!withFile) std::filesystem::remove(savePath());
    // Cleared after opening, so the creation message checked below can only come from the reset.
    log.clear();

    ASSERT_TRUE(click("OpenResetDialogue"));
    ASSERT_TRUE(shown("ResetDialogue"));
    ASSERT_TRUE(click("ResetSaveData"));
    EXPECT_FALSE(shown("ResetDialogue"));

    ASSERT_TRUE(SaveData::Instance);
    EXPECT_EQ(SaveData::Instance->Level, 1);
    EXPECT_EQ(SaveData::Instance->Coins, 0);
    EXPECT_EQ(SaveData::Instance->PlayerPower, 40);
    EXPECT_EQ(SaveData::Instance->HealthPrice, 50);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "New Game Creation Successful --> " + savePath()));
    // The values above are those in memory; reading the file back shows that the reset reached the
    // disk too.
    std::string text;
    ASSERT_TRUE(engine::readWholeFile(savePath(), text));
    const auto file = nlohmann::json::parse(text);
    EXPECT_EQ(file["Level"], 1);
    EXPECT_EQ(file["Coins"], 0);
    EXPECT_TRUE(GameManager::Instance().Initialized);
  }
}

TEST_F(MainMenu, RateQuitAndHelpControls) {
  open("MainMenu");
  ASSERT_TRUE(click("ShowRateUs"));
  EXPECT_EQ(platform::dialogsStandIn(*eng).reviewPrompts(), 1);
  EXPECT_EQ(eng->activeScene(), "MainMenu");
  ASSERT_TRUE(click("CloseReviewPrompt"));

  ASSERT_TRUE(click("OpenHelp"));
  EXPECT_TRUE(shown("HelpScreen"));
  ASSERT_TRUE(click("CloseHelp"));
  EXPECT_FALSE(shown("HelpScreen"));

  // The dialogue is first opened and closed to show that neither step asks to quit, then opened
  // again for the Exit press.
  ASSERT_TRUE(click("OpenExitDialogue"));
  ASSERT_TRUE(shown("ExitDialogue"));
  ASSERT_TRUE(click("CloseExitDialogue"));
  EXPECT_FALSE(shown("ExitDialogue"));
  EXPECT_FALSE(eng->quitRequested());
  ASSERT_TRUE(click("OpenExitDialogue"));
  ASSERT_TRUE(click("Exit"));
  EXPECT_TRUE(eng->quitRequested());
}

}  // namespace

namespace {

// CONTINUE: one tap from the menu into the next unbeaten level with the
// fighter last picked (remembered across runs), or the first fighter when
// that one is locked at the saved level.
TEST_F(MainMenu, ContinuePlaysTheSavedLevelWithTheLastFighter) {
  // The first part picks a fighter on the real screen to show that Play stores the number, counted
  // from 1: one step past the first fighter stores 2. The cases after it write the preference
  // directly.
  progress(3);
  open("PlayerSelection");
  ASSERT_TRUE(click("NextBtn"));  // Rocky, unlocked at level 3
  ASSERT_TRUE(click("PlayBtn"));
  EXPECT_EQ(engine::Prefs::getInt("LastFighter"), 2);

  struct Case {
    int saved;
    int lastFighter;  // 0: never picked
    int fighter;
  };
  // Fighter 2 needs level 3, so saved level 3 keeps it and saved level 2 falls back to fighter 1.
  // The remembered numbers 0 and 9 give fighter 1 as well.
  for (const Case& k : {Case{3, 2, 2}, Case{2, 2, 1}, Case{5, 3, 3}, Case{4, 0, 1}, Case{4, 9, 1}}) {
    SCOPED_TRACE(testing::Message() << k.saved << "/" << k.lastFighter);
    // Clears the level, fighter and session status of the round before, which could otherwise
    // satisfy the checks below without Continue writing anything.
    GameManager::Instance() = GameManager();
    progress(k.saved);
    engine::Prefs::setInt("LastFighter", k.lastFighter);
    open("MainMenu");
    ASSERT_TRUE(click("ContinueBtn"));
    eng->step();
    EXPECT_EQ(eng->activeScene(), "GamePlay");  // straight in, no selection screens
    const GameManager& b = GameManager::Instance();
    EXPECT_EQ(b.CurrentLevel, k.saved);
    EXPECT_TRUE(b.LevelChosen);
    EXPECT_EQ(b.CurrentPlayer, k.fighter);
    EXPECT_EQ(b.SessionStatus, 1);
    EXPECT_TRUE(shown("GamePlayStandIn"));
  }
}

}  // namespace
