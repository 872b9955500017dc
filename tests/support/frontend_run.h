#pragma once
// A fresh run with the four screens before play registered as the game
// builds them, and a stand-in "GamePlay" (an empty scene) as the end of the
// road. Screens are driven as a player drives them: by pressing named buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bridge/game_manager.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"
#include "scenes/content/frontend_content.h"
#include "scenes/scene_builders.h"
#include "support/ads_run.h"

class FrontendRun : public AdsRun {
 protected:
  void SetUp() override {
    AdsRun::SetUp();
    eng->registerScene("SplashScreen", scenes::buildSplashScreen);
    eng->registerScene("MainMenu", scenes::buildMainMenu);
    eng->registerScene("PlayerSelection", scenes::buildPlayerSelection);
    eng->registerScene("LevelSelection", scenes::buildLevelSelection);
    eng->registerScene("GamePlay", [](engine::Engine& e) { e.create("GamePlayStandIn"); });
  }

  // Loads the scene and runs its first frame (its controller starts).
  void open(const std::string& scene) {
    eng->loadScene(scene);
    eng->step();
    ASSERT_EQ(eng->activeScene(), scene);
  }

  engine::GameObject* object(const std::string& name) const {
    for (auto& o : eng->objects())
      if (o->name == name && !o->destroying()) return o.get();
    return nullptr;
  }
  bool shown(const std::string& name) const {
    engine::GameObject* o = object(name);
    return o && o->activeInHierarchy();
  }
  engine::Button* button(const std::string& name) const {
    engine::GameObject* o = object(name);
    return o ? o->getComponent<engine::Button>() : nullptr;
  }
  // As the driver's `click`: true when the button was shown and could be pressed.
  bool click(const std::string& name) {
    engine::Button* b = button(name);
    return b && b->gameObject().activeInHierarchy() && b->press();
  }
  template <class T>
  T* widget(const std::string& name) const {
    engine::GameObject* o = object(name);
    return o ? o->getComponent<T>() : nullptr;
  }

  // The progress as the bridge and the record hold it after a first scene.
  void progress(int level, int coins = 0) {
    GameManager::Instance().Initialized = true;
    SaveData::Instance = std::make_unique<SaveData>();
    SaveData::Instance->Level = level;
    SaveData::Instance->Coins = coins;
  }
  // A save file holding the values, with nothing loaded yet in this run.
  void saveFile(int level, int coins) {
    SaveData::Instance = std::make_unique<SaveData>(level, coins, 100, 40, 0, 0, 50, 50);
    Velk_SaveLoad::SaveProgress(*eng);
    SaveData::Instance.reset();
  }
  std::string savePath() const { return (std::filesystem::path(dataDir) / "SavedGame.json").string(); }

  // Frames until the scene is the one named, at most `seconds` of real time.
  bool runUntilScene(const std::string& scene, double seconds = 10) {
    return runUntil([&] { return eng->activeScene() == scene; }, seconds);
  }
};
