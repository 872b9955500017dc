#pragma once
// A screen holding only the coin store, built as the game builds it from a
// store content given by the test, with the progress record prepared and
// the platform stand-ins in place (the alerts are read back from them).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridge/game_manager.h"
#include "economy/velk_store_manager.h"
#include "engine/widgets.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"
#include "scenes/content/store_content.h"
#include "scenes/menus/coin_store.h"
#include "support/ads_run.h"

class StoreRun : public AdsRun {
 protected:
  void started() override {
    AdsRun::started();
    eng->registerScene("Store", [](engine::Engine& e) {
      engine::GameObject& canvas =
          engine::widgets::node(e, "Canvas", nullptr, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
      scenes::addCoinStore(e, &canvas);
    });
  }

  // Starts over as a new run, for the next case of a table.
  void fresh() {
    restart(Folder::Emptied);
    log.clear();
  }

  // A store selling these items, with the default texts.
  static scenes::StoreContent items(std::vector<scenes::StoreItemDef> list) {
    scenes::StoreContent c;
    c.VirtualItems = std::move(list);
    return c;
  }

  // The store's screen with the progress in memory only (no save file yet).
  void openScreen(int coins, scenes::StoreContent content) {
    scenes::setStoreContent(std::move(content));
    GameManager::Instance().Initialized = true;
    SaveData::Instance = std::make_unique<SaveData>();
    SaveData::Instance->Coins = coins;
    eng->loadScene("Store");
    eng->step();
  }
  // As the player does: the store's button, then a frame for the store to start.
  void openStore() {
    ASSERT_TRUE(click("OpenStore"));
    eng->step();
  }

  engine::GameObject* object(const std::string& name) const { return eng->find(name); }
  bool shown(const std::string& name) const {
    engine::GameObject* o = object(name);
    return o && o->activeInHierarchy();
  }
  bool click(const std::string& name) {
    engine::GameObject* o = object(name);
    auto* b = o ? o->getComponent<engine::Button>() : nullptr;
    return b && o->activeInHierarchy() && b->press();
  }
  Velk_StoreManager& store() const { return *eng->findObjectOfType<Velk_StoreManager>(true); }
  int coins() const { return SaveData::Instance->Coins; }

  std::string savePath() const { return (std::filesystem::path(dataDir) / "SavedGame.json").string(); }
  // Coins as the save file holds them, or -1 without a file.
  int savedCoins() {
    if (!std::filesystem::exists(savePath())) return -1;
    auto keep = std::move(SaveData::Instance);
    SaveData::Instance = std::make_unique<SaveData>();
    Velk_SaveLoad::LoadProgress(*eng);
    const int saved = SaveData::Instance->Coins;
    SaveData::Instance = std::move(keep);
    return saved;
  }
  const std::vector<platform::AlertRecord>& alerts() { return platform::dialogsStandIn(*eng).alerts(); }
};
