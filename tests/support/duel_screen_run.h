#pragma once
// The gameplay scene as the game builds it, started from a chosen progress
// record, with the advertising stand-in installed and, when a test asks for
// it, the ad facade the consent gate leaves behind (kept across scene loads,
// plug-ins loaded on a started SDK). Without that facade no video is ever
// ready, as in a run that opens on the gameplay scene.
#include <fstream>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "ads/ad_mediation.h"
#include "engine/paths.h"
#include "persistence/save_load.h"
#include "platform/platform.h"
#include "platform/services.h"
#include "platform/standins.h"
#include "support/duel_run.h"

using app::Picks;
using app::Progress;

class DuelScreenRun : public DuelRun {
 protected:
  app::RunOptions runOptions() const override {
    app::RunOptions o = DuelRun::runOptions();
    o.services = platform::Settings{};
    return o;
  }

  platform::StandInAdSdk& sdk() { return platform::adsStandIn(*eng); }

  // The facade with one interstitial and one rewarded-video id. With a fill
  // rate above 0 it returns once a video has loaded; with 0 none ever does.
  AdMediation& adsReady(double fillRate = 1.0) {
    platform::AdSettings s;
    s.fillRate = fillRate;
    sdk().setSettings(s);
    sdk().initializeSdk({"start-id", platform::AdLogLevel::Info, false, {}});
    EXPECT_TRUE(runUntil([&] { return sdk().isSdkInitialized(); }, 2));
    eng->step();
    engine::GameObject& o = eng->create("AdMediation");
    eng->dontDestroyOnLoad(o);
    AdMediation& f = o.addComponent<AdMediation>();
    f._interstitialAdUnits_Android = {"inter-1"};
    f._rewardedVideoAdUnits_Android = {"video-1"};
    f.LoadPluginsForAdUnits();
    if (fillRate > 0) {
      EXPECT_TRUE(runUntil([&] { return sdk().loaded(platform::AdKind::RewardedVideo, "video-1"); }, 5));
    }
    return f;
  }

  // Loads "GamePlay" with this progress in memory (as after the splash screen) and runs its first frame.
  void start(const Progress& p, const Picks& pick = {}) {
    app::startDuelAt(*eng, p, pick);
    findDuel();
  }

  // The duel's parts in the loaded scene (again after a reload).
  void findDuel() {
    game = eng->findObjectOfType<GameController>(true);
    player = eng->findObjectOfType<playerController>(true);
    enemy = eng->findObjectOfType<AiFight>(true);
    level = eng->findObjectOfType<Velk_GameController>(true);
    ASSERT_TRUE(game && player && enemy && level);
  }

  // Taps and steps until the strike has fired; answers the time it fired.
  double strike() {
    EXPECT_TRUE(tap());
    EXPECT_TRUE(runUntil([] { return !playerController::action; }, 1));
    return eng->time();
  }

  // Steps until `done`; answers the time of that frame, or -1 after `limit` s.
  double timeWhen(const std::function<bool()>& done, double limit = 20) {
    return runUntil(done, limit) ? eng->time() : -1;
  }

  bool shown(const std::string& name) const { return obj(name)->activeInHierarchy(); }
  // Shown by its own flag, whether or not its panel is up.
  bool set(const std::string& name) const { return obj(name)->activeSelf(); }
  std::string label(const std::string& name) const { return text(name)->text; }
  SaveData& record() const { return *SaveData::Instance; }

  // The save file as written, or null when there is none.
  nlohmann::json savedFile() const {
    std::ifstream in(engine::Paths::dataFile("SavedGame.json"));
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
  }

  // Closes the advert on screen once it has played to its end.
  void watchAdvertToTheEnd() {
    ASSERT_TRUE(sdk().advertOnScreen().has_value());
    ASSERT_TRUE(runUntil([&] { return !sdk().advertOnScreen().has_value(); }, 10));
    eng->step();  // the notification is delivered
  }

  Velk_GameController* level = nullptr;
};
