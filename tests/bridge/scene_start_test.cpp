/*
 * Checks that starting a scene sets time and sound running and brings the saved progress into
 * memory once per run. One test goes through the splash screen twice, the other calls
 * InitializeGameOnce directly on a file it has just written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bridge/game_manager.h"
#include "bridge/scene_start.h"
#include "engine/audio.h"
#include "frontend/velk_splash_screen.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"
#include "support/fresh_run.h"

namespace {

using SceneStart = FreshRun;

TEST_F(SceneStart, TheFirstSceneLoadsTheProgressOnceForTheRun) {
  eng->registerScene("SplashScreen",
                     [](engine::Engine& e) { e.create("SplashScreen").addComponent<Velk_SplashScreen>(); });
  // Time and sound are stopped beforehand so that the checks after the load prove the scene start
  // sets both going.
  eng->timeScale = 0;
  eng->audio().pause(true);
  eng->loadScene("SplashScreen");
  eng->step();
  EXPECT_EQ(eng->timeScale, 1.0f);
  EXPECT_FALSE(eng->audio().paused());
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir) / "SavedGame.json"));
  EXPECT_EQ(
      log.count("New Game Creation Successful --> " + (std::filesystem::path(dataDir) / "SavedGame.json").string()), 1);

  // The same scene again in the same run: the record in memory stands, unsaved changes included.
  SaveData* record = SaveData::Instance.get();
  // 321 exists in memory but not in the file, so reading the file again would lose it.
  record->Coins = 321;
  eng->timeScale = 0;
  eng->loadScene("SplashScreen");
  eng->step();
  EXPECT_EQ(SaveData::Instance.get(), record);
  EXPECT_EQ(SaveData::Instance->Coins, 321);
  EXPECT_EQ(eng->timeScale, 1.0f);
  EXPECT_FALSE(
      log.contains("Game Load Successful --> " + (std::filesystem::path(dataDir) / "SavedGame.json").string()));
}

TEST_F(SceneStart, InitialisationReadsTheSavedProgress) {
  SaveData::Instance = std::make_unique<SaveData>(5, 60, 100, 40, 0, 0, 50, 50);
  Velk_SaveLoad::SaveProgress(*eng);
  // Saving has to come first, as it writes the record in memory; with that record gone, level 5
  // and 60 coins can come back from the file alone.
  SaveData::Instance.reset();
  InitializeGameOnce(*eng);
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->Level, 5);
  EXPECT_EQ(SaveData::Instance->Coins, 60);
}

}  // namespace
