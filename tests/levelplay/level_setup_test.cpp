// Level set-up: the saved level is played, the chosen one decides the
// countdown; fighters placed by the selection or the primary spawn; the other
// levels cleared away; configuration problems reported with their lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/standins.h"
#include "support/level_fixture.h"

namespace leveltest {
namespace {

using engine::LogLevel;

// Positions are floats that went through transforms, so they are compared by distance with a small
// tolerance instead of exactly.
bool near(const engine::Vec3& a, const engine::Vec3& b) { return (a - b).length() < 1e-4f; }

// The level picked (on the grid, NEXT or RETRY) is the level played, all of
// it, even below the saved level; a run that opens here plays the saved level.
TEST_F(LevelTest, TheChosenLevelIsPlayedInFull) {
  // played is the level expected to run, given the chosen one, if any, and a saved level of 3.
  struct Case {
    std::optional<int> chosen;
    bool level2Timed;
    int played;
  };
  // Level 2 runs with and without its countdown, to show that its own setting decides even though
  // level 3 is always timed. With nothing chosen, the saved level 3 is played.
  for (const Case& k : {Case{2, true, 2}, Case{2, false, 2}, Case{std::nullopt, true, 3}}) {
    SCOPED_TRACE(testing::Message() << k.chosen.value_or(0) << "/" << k.level2Timed);
    fresh();
    FixtureConfig cfg;
    cfg.levels[1].timed = k.level2Timed;
    cfg.levels[1].minutes = 1;
    cfg.levels[1].seconds = 10;
    cfg.levels[1].tasks = 3;
    cfg.levels[2].timed = true;
    cfg.levels[2].minutes = 5;
    cfg.levels[2].tasks = 2;
    prepare(/*saved*/ 3, k.chosen);
    Velk_GameController& c = play(cfg);
    const int L = k.played;
    const bool timed = L == 2 ? k.level2Timed : true;

    EXPECT_EQ(c.currentLevelNumber(), L);
    EXPECT_EQ(shown("Timer"), timed);
    EXPECT_EQ(c.timerEnabled(), timed);
    // The whole list is compared, so set-up must send exactly one event, and it must name the
    // played level, not the saved one.
    EXPECT_EQ(platform::analyticsStandIn(*eng).events(), std::vector<std::string>{"current_level_" + n(L)});
    EXPECT_EQ(c.StartLevel, L);
    EXPECT_EQ(GameManager::Instance().CurrentLevel, L);  // NEXT and RETRY go on from here
    EXPECT_EQ(SaveData::Instance->Level, 3);             // a replay never lowers the saved level
    // The configured times in seconds: level 2 has 1 min 10 s = 70, level 3 has 5 min = 300.
    const float full = L == 2 ? 70 : 300;
    // A timed level has lost its first tick by the end of set-up; an untimed one keeps its full
    // time, which the time rewards then count as all left.
    EXPECT_FLOAT_EQ(c.LevelTime, timed ? full - 1 : full);
    EXPECT_EQ(GameManager::Instance().Objectives, L == 2 ? 3 : 2);
    EXPECT_TRUE(shown("Level_" + n(L)));
    EXPECT_TRUE(near(obj("Fighter_0")->transform().position(), spawnPos(L)));
    EXPECT_TRUE(near(obj("Item_" + n(L))->transform().position(), itemSpawnPos(L)));
    EXPECT_TRUE(near(obj("MainCamera")->transform().position(), mainCamPos(L)));
    EXPECT_TRUE(near(obj("StartCamera")->transform().position(), startCamPos(L)));
    // Only the first task has been offered at this point; the others wait hidden until the bridge
    // reports a completion.
    EXPECT_EQ(c.finishCount(), 1);
    EXPECT_TRUE(shown("Task_" + n(L) + "_0"));
    EXPECT_FALSE(shown("Task_" + n(L) + "_1"));
    EXPECT_EQ(c.Game_Elements.InstructionText->text, "Level " + n(L) + " task 0");

    eng->step();  // destroyed objects are gone after the frame
    // Clearing away covers the other levels' environment and spawn objects only. Their items and
    // tasks must still exist, so a change that destroys more than that fails here.
    for (int other = 1; other <= 3; ++other) {
      if (other == L) continue;
      EXPECT_EQ(obj("Level_" + n(other)), nullptr) << other;
      EXPECT_EQ(obj("Spawn_" + n(other)), nullptr) << other;
      // Nothing else of the other levels goes on its own.
      EXPECT_NE(obj("Item_" + n(other)), nullptr) << other;
      EXPECT_NE(obj("Task_" + n(other) + "_0"), nullptr) << other;
    }
    eng->runFor(2);
    // One tick at set-up and two during the 2 s of play: 70 becomes 67. An untimed level has not
    // moved.
    EXPECT_FLOAT_EQ(c.LevelTime, timed ? full - 3 : full);
  }
}

// The two ways to name a fighter count differently: currentPlayer starts at 1, primary at 0. With
// sessionStatus 1, currentPlayer 2 shows Fighter_1; with sessionStatus 0, primary 1 shows the same
// one.
struct Placement {
  int sessionStatus, currentPlayer, primary;
  int shownFighter;  // -1: none
  const char* error;
};

TEST_F(LevelTest, FighterPlacement) {
  // CurrentPlayer is checked even when the primary spawn decides: status 0 with player 3 is
  // refused although primary 0 is valid. The fixture has two fighters by default, so 0 and 3 are
  // the nearest values out of range.
  const Placement cases[] = {
      {0, 1, 1, 1, nullptr},
      {0, 2, 0, 0, nullptr},  // no selection screen: the primary spawn's fighter, whatever CurrentPlayer says
      {1, 2, 0, 1, nullptr},
      {1, 3, 0, -1, "Player->3 has not been assigned in the inspector !"},
      {0, 3, 0, -1, "Player->3 has not been assigned in the inspector !"},
      {1, 0, 0, -1, "Player->0 has not been assigned in the inspector !"},
      {0, 1, 5, -1, "Player at Index->5 has not been assigned in the inspector !"},
  };
  for (const Placement& p : cases) {
    SCOPED_TRACE(testing::Message() << p.sessionStatus << "/" << p.currentPlayer << "/" << p.primary);
    fresh();
    FixtureConfig cfg;
    cfg.levels[0].primary = p.primary;
    prepare(1, 1, p.sessionStatus, p.currentPlayer);
    Velk_GameController& c = play(cfg);
    // Looks at both fighters, so a refused placement must leave neither shown, and a good one must
    // not leave the other's controls usable.
    for (int i = 0; i < 2; ++i) {
      const bool active = i == p.shownFighter;
      EXPECT_EQ(shown("Fighter_" + n(i)), active) << i;
      const engine::ControlGroup* g = c.Players[i].PlayerControls;
      // Visibility, input and raycast blocking of a control group must change together; a hidden
      // group that still blocked raycasts could swallow touches meant for the shown one.
      EXPECT_EQ(g->alpha, active ? 1.0f : 0.0f);
      EXPECT_EQ(g->interactable, active);
      EXPECT_EQ(g->blocksRaycasts, active);
    }
    if (p.shownFighter >= 0) {
      EXPECT_TRUE(near(obj("Fighter_" + n(p.shownFighter))->transform().position(), spawnPos(1)));
      EXPECT_EQ(c.playerMain(), obj("Fighter_" + n(p.shownFighter)));
      // The controller stores the fighter as an index from 0, so a CurrentPlayer of 2 is held here
      // as 1.
      EXPECT_EQ(c.currentPlayerValue(), p.shownFighter);
    }
    if (p.error) {
      EXPECT_TRUE(log.contains(LogLevel::Error, p.error));
    }
  }
}

TEST_F(LevelTest, SecondarySpawnsArePlacedAndStayHidden) {
  FixtureConfig cfg;
  cfg.players = 3;
  cfg.levels[0].secondaryOn = true;
  // One entry of each kind: 0 is already the primary, 7 is beyond the three fighters, and 2 is
  // valid. The two bad ones are logged and skipped, and must not keep the third from being placed.
  cfg.levels[0].secondary = {0, 7, 2};
  prepare(1);
  play(cfg);
  EXPECT_TRUE(log.contains(LogLevel::Error, "Secondary player at Index->0 already specified as primary !"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Player at Index->7 has not been assigned in the inspector !"));
  EXPECT_TRUE(near(obj("Fighter_2")->transform().position(), obj("Secondary_1_2")->transform().position()));
  // A secondary fighter is only moved to its spawn point; showing it is left to a later switch.
  EXPECT_FALSE(shown("Fighter_2"));
  EXPECT_TRUE(shown("Fighter_0"));

  // An empty list is worth a warning only when secondary spawns are switched on; a level that does
  // not use them stays quiet.
  for (bool enabled : {true, false}) {
    fresh();
    FixtureConfig empty;
    empty.levels[0].secondaryOn = enabled;
    prepare(1);
    play(empty);
    EXPECT_EQ(log.contains(LogLevel::Warning, "You have not specified any secondary players for Level->1"), enabled);
  }
}

TEST_F(LevelTest, FighterSwitchThroughTheBridge) {
  FixtureConfig cfg;
  cfg.players = 3;
  prepare(1);
  Velk_GameController& c = play(cfg);
  ASSERT_EQ(c.playerMain(), obj("Fighter_0"));

  // The bridge takes an index from 0. One out of range is refused before anything changes, so the
  // current fighter and its index both stay as they were.
  GameManager::Instance().SwitchPlayer(*eng, 5, true);
  EXPECT_TRUE(log.contains(LogLevel::Error, "Player at index-> 5 does not exist !"));
  EXPECT_EQ(c.playerMain(), obj("Fighter_0"));
  EXPECT_EQ(c.currentPlayerValue(), 0);

  GameManager::Instance().SwitchPlayer(*eng, 1, false);  // the previous fighter stays shown
  EXPECT_TRUE(shown("Fighter_0"));
  EXPECT_TRUE(shown("Fighter_1"));
  EXPECT_EQ(c.playerMain(), obj("Fighter_1"));
  EXPECT_EQ(c.Players[1].PlayerControls->alpha, 1.0f);
  // The controls move to the new fighter even when the previous one stays on screen, so there is
  // one set of controls in use at a time.
  EXPECT_EQ(c.Players[0].PlayerControls->alpha, 0.0f);

  // Only the fighter being replaced, Fighter_1, is hidden. Fighter_0 stayed shown after the
  // earlier switch and is not looked at again.
  GameManager::Instance().SwitchPlayer(*eng, 2, true);  // hides the previous one
  EXPECT_FALSE(shown("Fighter_1"));
  EXPECT_TRUE(shown("Fighter_2"));
  EXPECT_TRUE(shown("Fighter_0"));  // left as it was
}

// None of these problems may stop set-up: the error or warning is logged, the level is still ready
// and shown, and as many tasks are offered as the configuration allows.
TEST_F(LevelTest, ConfigurationProblemsAreReportedAndSetUpGoesOn) {
  struct Case {
    const char* what;
    std::function<void(FixtureConfig&)> tweak;
    LogLevel level;
    const char* line;
    int tasksOffered;
  };
  // The tweaks change index 1, level 2, which is the level played. The empty instruction is
  // reported for objective 2 while only task 1 has been offered, so set-up checks the instructions
  // ahead of their use.
  const Case cases[] = {
      {"no fighters", [](FixtureConfig& c) { c.players = 0; }, LogLevel::Error,
       "No Players have been assigned in the inspector !", 1},
      {"no tasks", [](FixtureConfig& c) { c.levels[1].tasks = 0; }, LogLevel::Error,
       "No Objectives have been defined in the inspector !", 0},
      {"empty instruction", [](FixtureConfig& c) { c.levels[1].tasks = 2, c.levels[1].emptyInstructions = true; },
       LogLevel::Warning, "Please write insctruction for Level->2 Objective->2 in the inspector !", 1},
      {"reward without brackets", [](FixtureConfig& c) { c.levels[1].giveReward = true; }, LogLevel::Error,
       "No Rewards have been defined in the inspector !", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    FixtureConfig cfg;
    k.tweak(cfg);
    prepare(/*saved*/ 2, /*chosen*/ 2);
    Velk_GameController& c = play(cfg);
    EXPECT_TRUE(log.contains(k.level, k.line));
    EXPECT_TRUE(c.levelReady());
    EXPECT_TRUE(shown("Level_2"));
    // The first task is still offered in every row but the one without tasks, where the count
    // stays 0.
    EXPECT_EQ(c.finishCount(), k.tasksOffered);
  }
}

// Numbers below 1, saved or chosen, are not clamped like those that are too high: the level is not
// set up at all and the main menu is asked for.
TEST_F(LevelTest, LevelNumberBelowOneGoesBackToTheMainMenu) {
  struct Case {
    int saved, chosen;
    bool menuExists;
  };
  for (const Case& k : {Case{0, 1, true}, Case{1, 0, false}, Case{2, -3, true}}) {
    SCOPED_TRACE(testing::Message() << k.saved << "/" << k.chosen);
    fresh();
    // The row without a menu scene shows that a failed load leaves the player in GamePlay instead
    // of ending the run.
    if (k.menuExists) eng->registerScene("MainMenu", [](engine::Engine& e) { e.create("Menu"); });
    prepare(k.saved, k.chosen);
    Velk_GameController& c = play();
    // Already false before the next frame, so code that runs between set-up and the scene change
    // can tell that there is no level to work with.
    EXPECT_FALSE(c.levelReady());
    // A bad saved level is reported first: 0/1 logs level 0 as saved, while 1/0 and 2/-3 log the
    // chosen number.
    const int bad = k.saved < 1 ? k.saved : k.chosen;
    EXPECT_TRUE(log.contains(LogLevel::Error, "Level " + n(bad) + (bad == k.chosen ? " (chosen)" : " (saved)") +
                                                  " is not one of the 3 configured levels: back to the main menu"));
    eng->step();
    EXPECT_EQ(eng->activeScene(), k.menuExists ? "MainMenu" : "GamePlay");
  }
}

// A level above the unlocked one is never played: the saved level stands in.
// A save from a game with more levels than this content never locks the
// player out: it plays as this content's last level.
TEST_F(LevelTest, NoLevelAboveTheSavedOneIsPlayed) {
  // played follows from two steps: the saved level is cut to the 3 configured ones, then a chosen
  // level above it gives way to it. So 9/1 plays 1, and 1/4 plays 1.
  struct Case {
    int saved;
    std::optional<int> chosen;
    int played;
    const char* warning;  // "" for none
  };
  const char* beyond = "The saved level 9 is beyond the 3 levels of this game: the last level is played";
  // 1/4 is beyond the content as well as locked, but the warning expected is the one about
  // unlocking. The last row, 3/3, sits exactly on both limits and must give no warning.
  for (const Case& k :
       {Case{2, 3, 2, "Level 3 is not unlocked yet (the saved level is 2): level 2 is played"},
        Case{1, 4, 1, "Level 4 is not unlocked yet (the saved level is 1): level 1 is played"},
        Case{9, std::nullopt, 3, beyond}, Case{9, 1, 1, beyond}, Case{9, 3, 3, beyond}, Case{3, 3, 3, ""}}) {
    SCOPED_TRACE(testing::Message() << k.saved << "/" << k.chosen.value_or(0));
    fresh();
    // Registered so that a wrong return to the menu would really change the scene and fail the
    // last check.
    eng->registerScene("MainMenu", [](engine::Engine& e) { e.create("Menu"); });
    prepare(k.saved, k.chosen);
    Velk_GameController& c = play();
    EXPECT_TRUE(c.levelReady());
    EXPECT_EQ(c.currentLevelNumber(), k.played);
    EXPECT_EQ(GameManager::Instance().CurrentLevel, k.played);
    // The record itself is brought down to 3, not just the level played, so later unlocks start
    // from a level that exists.
    EXPECT_EQ(SaveData::Instance->Level, std::min(k.saved, 3));
    EXPECT_TRUE(shown("Level_" + n(k.played)));
    // An empty string marks the row without a warning. Where there is one, it must be logged once,
    // not repeated by a second check.
    if (*k.warning) {
      EXPECT_EQ(log.count(k.warning), 1);
    }
    // No other warning may appear in any row; lines of other levels are let through.
    for (const engine::LogLine& line : log.lines())
      EXPECT_TRUE(line.level != LogLevel::Warning || line.text == k.warning) << line.text;
    eng->step();
    EXPECT_EQ(eng->activeScene(), "GamePlay");
  }
}

// A probe that reads the progress in its start-up, as the duel's fighters do.
struct ReadsSaveAtStart : engine::Component {
  // False from the beginning, so the test also fails if the probe never starts.
  bool sawRecord = false;
  void start() override { sawRecord = SaveData::Instance != nullptr; }
};

// Leaves out prepare, so nothing has loaded the progress before the scene does. The record must
// exist before the first component starts, not merely once the controller does.
TEST_F(LevelTest, FirstSceneOfTheRunLoadsTheProgressBeforeAnyStartUp) {
  eng->registerScene("GamePlay", [](engine::Engine& e) {
    e.create("Fighter").addComponent<ReadsSaveAtStart>();  // starts before the controller
    buildFixture(e, {});
  });
  eng->loadScene("GamePlay");
  eng->step();
  EXPECT_TRUE(eng->find("Fighter")->getComponent<ReadsSaveAtStart>()->sawRecord);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  // A first run leaves a save file behind right away, before any level is completed.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir) / "SavedGame.json"));
  EXPECT_TRUE(controller().levelReady());
}

TEST_F(LevelTest, IntroCameraGivesWayToTheDuelScreenAfterFourSeconds) {
  prepare(1);
  play();
  EXPECT_TRUE(shown("StartCamera"));
  // 3.9 s and then 4.1 s lie on either side of the 4 s switch. The camera and the duel panel must
  // change over together, not one after the other.
  eng->runFor(3.9);
  EXPECT_FALSE(shown("MainCamera"));
  EXPECT_FALSE(shown("gamePannel"));
  eng->runFor(0.2);
  EXPECT_TRUE(shown("MainCamera"));
  EXPECT_FALSE(shown("StartCamera"));
  EXPECT_TRUE(shown("gamePannel"));
}

// The controller listens to the ad events only while its object is active. The expected lines name
// the ad unit but not the reason passed with a failure.
TEST_F(LevelTest, RewardedVideoNotificationsWhileEnabled) {
  prepare(1);
  play();
  platform::AdSdk& sdk = platform::adsStandIn(*eng);
  sdk.rewardedVideoLoaded.emit("unit-1");
  sdk.rewardedVideoFailed.emit("unit-1", "no fill");
  sdk.rewardedVideoShown.emit("unit-1");
  EXPECT_TRUE(log.contains(LogLevel::Info, "OnRewardedVideoLoaded unit-1"));
  EXPECT_TRUE(log.contains(LogLevel::Info, "OnRewardedVideoFailed unit-1"));
  EXPECT_TRUE(log.contains(LogLevel::Info, "OnRewardedVideoShown unit-1"));

  // Deactivating the object must end the listening; the log is cleared so that earlier lines
  // cannot be taken for new ones.
  obj("GameController")->setActive(false);
  log.clear();
  sdk.rewardedVideoShown.emit("unit-2");
  EXPECT_FALSE(log.contains("OnRewardedVideoShown unit-2"));
}

// These values are static or held by the bridge, so they survive a scene change. They are filled
// with leftovers of an earlier duel to show which ones set-up clears and which it leaves.
TEST_F(LevelTest, SetUpClearsTheLevelStateAndThePowerHit) {
  Velk_GameController::powerHit = true;
  Velk_GameController::slap = true;
  Velk_GameController::BetSelectOption = "left";
  GameManager::Instance().GameStatus = "Loose";
  prepare(1);
  Velk_GameController& c = play();
  EXPECT_FALSE(Velk_GameController::powerHit);
  EXPECT_TRUE(Velk_GameController::slap);  // the duel clears it when the strike fires
  EXPECT_EQ(Velk_GameController::BetSelectOption, "");
  EXPECT_FALSE(GameManager::Instance().GameStatus.has_value());
  // The end sounds' source hangs under the sound anchor, where it stands.
  engine::GameObject* fx = c.fxAudioSource();
  // Asserted, not just expected: the lines below use the pointer, and a null one would crash the
  // whole test run.
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->name, "FX_AudioSource");
  EXPECT_EQ(fx->parent(), obj("SFXController"));
  EXPECT_TRUE(near(fx->transform().position(), {7, 7, 7}));
  EXPECT_EQ(fx->getComponent<engine::AudioSource>()->priority, 128);
  // Every dialog starts hidden.
  for (const char* d :
       {"LevelComplete", "FinalComplete", "LevelFailed", "GameExit", "PauseMenu", "HelpScreen", "LoadingScreen"})
    EXPECT_FALSE(shown(d)) << d;
}

}  // namespace
}  // namespace leveltest
