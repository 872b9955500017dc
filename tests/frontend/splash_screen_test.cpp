/*
 * Runs the splash scene on simulated time and checks both sides of its configured wait.
 * Preferences and saved progress are set before the scene opens, because the load is already
 * finished when open() returns. The consent panel delays only the move to the next scene, not that
 * load.
 */
#include "engine/prefs.h"
#include "frontend/velk_splash_screen.h"
#include "support/frontend_run.h"

namespace {

using SplashScreen = FrontendRun;

TEST_F(SplashScreen, FirstStartLoadsTheProgressAtOnceThenMovesOnAfterItsWait) {
  engine::Prefs::setInt("ConsentStatus", 1);  // consent given in an earlier run: nothing holds the game
  const float wait = scenes::frontendContent().splash.WaitTime;
  ASSERT_GT(wait, 0.5f);
  open("SplashScreen");
  EXPECT_TRUE(GameManager::Instance().Initialized);
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_TRUE(std::filesystem::exists(savePath()));
  EXPECT_EQ(log.count("New Game Creation Successful --> " + savePath()), 1);

  // The two checks fall 0.2 s before and 0.1 s after the wait ends, leaving room for frame steps.
  eng->runFor(wait - 0.2);
  EXPECT_EQ(eng->activeScene(), "SplashScreen");
  eng->runFor(0.3);
  EXPECT_EQ(eng->activeScene(), "MainMenu");
  // The menu finds the progress loaded and leaves it alone.
  EXPECT_EQ(log.count("New Game Creation Successful --> " + savePath()), 1);
  EXPECT_FALSE(log.contains("Game Load Successful --> " + savePath()));
}

TEST_F(SplashScreen, ASecondSplashInTheSameRunKeepsTheRecordInMemory) {
  engine::Prefs::setInt("ConsentStatus", 1);
  // File and memory differ on purpose, so a reload would overwrite the 77 coins checked below.
  saveFile(4, 10);
  progress(2, 77);  // unsaved changes of this run
  SaveData* record = SaveData::Instance.get();
  open("SplashScreen");
  EXPECT_EQ(SaveData::Instance.get(), record);
  EXPECT_EQ(SaveData::Instance->Coins, 77);
  EXPECT_FALSE(log.contains("Game Load Successful --> " + savePath()));
}

TEST_F(SplashScreen, TheConsentPanelHoldsTheSplashUntilAccepted) {
  const float wait = scenes::frontendContent().splash.WaitTime;
  // ConsentStatus is left unset here, which brings the panel up.
  open("SplashScreen");
  ASSERT_TRUE(shown("consentObject"));
  EXPECT_EQ(eng->timeScale, 0.0f);
  eng->runFor(wait + 5);
  EXPECT_EQ(eng->activeScene(), "SplashScreen");
  EXPECT_TRUE(GameManager::Instance().Initialized);  // the load did not wait for the panel

  ASSERT_TRUE(click("AcceptConsent"));
  // Time spent under the panel does not count: the full wait runs from acceptance.
  eng->runFor(wait - 0.2);
  EXPECT_EQ(eng->activeScene(), "SplashScreen");
  eng->runFor(0.3);
  EXPECT_EQ(eng->activeScene(), "MainMenu");
}

TEST_F(SplashScreen, NextSceneIsLoadedByItsName) {
  eng->registerScene("Splash", [](engine::Engine& e) {
    // A destination other than MainMenu shows that NextScene is really used.
    auto& s = e.create("SplashScreen").addComponent<Velk_SplashScreen>();
    s.NextScene = Scenes::LevelSelection;
    s.WaitTime = 1.0f;
  });
  open("Splash");
  eng->runFor(1.1);
  EXPECT_EQ(eng->activeScene(), "LevelSelection");
}

}  // namespace
