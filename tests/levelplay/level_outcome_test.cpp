// The countdown, the level check behind the bridge's reports, the end
// sequence with its delays and freeze, the time rewards, and the end
// dialogs' navigation and progress reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "duel/ai_fight.h"
#include "duel/player_controller.h"
#include "engine/audio.h"
#include "persistence/save_load.h"
#include "support/level_fixture.h"

namespace leveltest {
namespace {

using engine::LogLevel;

// Only index 0, level 1, is timed here, so the tests using this helper prepare level 1. Minutes
// and seconds add up: (1, 30) is a 90 s countdown.
FixtureConfig timedLevel(int minutes, int seconds, int tasks = 1) {
  FixtureConfig cfg;
  cfg.levels[0].timed = true;
  cfg.levels[0].minutes = minutes;
  cfg.levels[0].seconds = seconds;
  cfg.levels[0].tasks = tasks;
  return cfg;
}

// The exact colour the timer text takes once the warning starts at 00:15; at 00:16 the text must
// still differ from it.
const engine::Color kRed{1, 0, 0, 1};

// Follows one countdown from set-up to the frozen loss screen. The tick at set-up leaves 89 s, and
// the three waits below add up to that: 73 + 1 + 15.
TEST_F(LevelTest, NinetySecondCountdownEndsInALossForTimeUp) {
  FixtureConfig cfg = timedLevel(1, 30);
  cfg.looseDelay = 1.0f;
  prepare(1);
  Velk_GameController& c = play(cfg);
  EXPECT_TRUE(shown("Timer"));
  EXPECT_EQ(timerText(), "01:29");  // the first tick falls at set-up

  // The helper's result is the time it took: 89 - 16 = 73 s. Stopping one tick before the warning
  // shows that it does not start early.
  EXPECT_NEAR(runUntilTimer("00:16", 80), 73, 0.05);
  EXPECT_NE(c.Game_Elements.Timer_txt->color, kRed);
  EXPECT_FALSE(shown("CountDown"));
  EXPECT_NEAR(runUntilTimer("00:15", 2), 1, 0.05);
  EXPECT_EQ(c.Game_Elements.Timer_txt->color, kRed);
  EXPECT_TRUE(shown("CountDown"));
  // The warning is display only; the bridge must hold no result until the countdown reaches zero.
  EXPECT_FALSE(GameManager::Instance().GameStatus.has_value());

  EXPECT_NEAR(runUntilTimer("00:00", 16), 15, 0.05);  // 89 s after the set-up
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
  EXPECT_FALSE(shown("CountDown"));
  EXPECT_TRUE(shown("ReasonObject"));
  EXPECT_EQ(c.Game_Elements.GameOverText->text, "Time is up!");
  EXPECT_EQ(c.Game_Elements.GameOverLogo->sprite, "icon_clock");
  EXPECT_EQ(eng->audio().playCount("level_failed"), 1);
  EXPECT_FALSE(shown("Music"));

  // 0.9 s and then 1.05 s after the loss lie on either side of the 1 s looseDelay, so the dialog
  // may come neither at once nor late.
  eng->runFor(0.9);
  EXPECT_FALSE(shown("LevelFailed"));
  eng->runFor(0.15);
  EXPECT_TRUE(shown("LevelFailed"));
  EXPECT_EQ(eng->timeScale, 1.0f);
  // The freeze is a separate, later step than the dialog: game time still runs when the dialog
  // appears and has stopped by 3.05 s after the loss.
  eng->runFor(2.0);
  EXPECT_EQ(eng->timeScale, 0.0f);
  EXPECT_EQ(timerText(), "00:00");
  // The bridge logs this line when a loss is reported again. Its absence shows that the countdown
  // reports time up once and does not repeat it while the dialog waits.
  EXPECT_FALSE(log.contains("Game loose being called multiple times !"));
}

// The number given to GameLoose picks the reason text; 1 gives "Knocked out!". With reasonBased
// off, the same loss leaves the text empty and the reason object hidden.
TEST_F(LevelTest, LossReasonIsShownOnlyWhenReasonBased) {
  for (bool reasonBased : {true, false}) {
    fresh();
    FixtureConfig cfg;
    cfg.reasonBased = reasonBased;
    prepare(1);
    Velk_GameController& c = play(cfg);
    GameManager::Instance().GameLoose(*eng, 1);
    EXPECT_EQ(shown("ReasonObject"), reasonBased);
    EXPECT_EQ(c.Game_Elements.GameOverText->text, reasonBased ? "Knocked out!" : "");
  }
  fresh();
  prepare(1);
  play();
  // An index with no reason behind it is logged as an error, and the reason object stays hidden
  // rather than showing an empty text.
  GameManager::Instance().GameLoose(*eng, 9);
  EXPECT_TRUE(log.contains(LogLevel::Error, "Game over reason for index 9 does not exist !"));
  EXPECT_FALSE(shown("ReasonObject"));
}

// A knock-out of either fighter stops the countdown but is no result in itself: the status stays
// empty and no failure dialog appears until something reports to the bridge.
TEST_F(LevelTest, KnockOutStopsTheCountdownAndItsWarning) {
  for (const bool playerDown : {false, true}) {
    prepare(1);
    Velk_GameController& c = play(timedLevel(0, 20));
    // 20 s becomes 19 at set-up and about 13 after 6 s, which is below the 15 s threshold, so the
    // warning is already showing when the fighter goes down.
    eng->runFor(6.0);
    EXPECT_TRUE(shown("CountDown"));
    (playerDown ? playerController::death : AiFight::death) = true;
    const std::string held = timerText();
    // 30 s is more than the roughly 13 s left, so a countdown that was still running would reach
    // zero and report a loss here.
    eng->runFor(30.0);
    EXPECT_EQ(timerText(), held);
    EXPECT_FALSE(shown("CountDown"));
    EXPECT_FALSE(GameManager::Instance().GameStatus.has_value());
    EXPECT_FALSE(shown("LevelFailed"));
    EXPECT_GT(c.LevelTime, 0);
    // These flags are static and outlive the scene. Left set, they would stop the countdown of the
    // next round, and of later tests too.
    AiFight::death = playerController::death = false;
  }
}

// PauseTimer holds the countdown alone, unlike PauseGame, which stops game time and sound. From 90
// s, the set-up tick and 3 s of play leave 86, shown as 01:26.
TEST_F(LevelTest, PausedCountdownHoldsItsTextUntilResumed) {
  prepare(1);
  Velk_GameController& c = play(timedLevel(1, 30));
  eng->runFor(3.0);
  const std::string held = timerText();
  EXPECT_EQ(held, "01:26");
  GameManager::Instance().PauseTimer(*eng);
  eng->runFor(5.0);
  EXPECT_EQ(timerText(), held);
  EXPECT_FLOAT_EQ(c.LevelTime, 86);
  GameManager::Instance().ResumeTimer(*eng);
  // The wide tolerance leaves open where within the second the first tick after resuming falls.
  // What matters is that the count goes on from 86 to 85 and skips nothing.
  EXPECT_NEAR(runUntilTimer("01:25", 1.1), 1.0, 1.0);
  EXPECT_FLOAT_EQ(c.LevelTime, 85);
}

// The set-up tick takes 0 to -1, so the countdown is already past zero when play begins. It must
// then stand still: no further ticks, no loss, and no warning although -1 is below 15.
TEST_F(LevelTest, ZeroLengthTimedLevelShowsMinusOneAndNeverTimesOut) {
  prepare(1);
  Velk_GameController& c = play(timedLevel(0, 0));
  EXPECT_EQ(timerText(), "00:-01");
  eng->runFor(20);
  EXPECT_EQ(timerText(), "00:-01");
  EXPECT_FLOAT_EQ(c.LevelTime, -1);
  EXPECT_FALSE(GameManager::Instance().GameStatus.has_value());
  EXPECT_FALSE(shown("CountDown"));
}

TEST_F(LevelTest, TimerTextFormat) {
  struct Case {
    int m, s;
    const char* text;
  };
  // Each part is padded to at least two digits, with a minus sign in front of the padding: -1
  // gives "-01". Longer numbers are not cut, so 100 minutes stay "100".
  for (const Case& k : {Case{1, 29, "01:29"}, Case{0, 5, "00:05"}, Case{12, 0, "12:00"}, Case{0, -1, "00:-01"},
                        Case{-1, -5, "-01:-05"}, Case{100, 59, "100:59"}})
    EXPECT_EQ(Velk_GameController::formatTime(k.m, k.s), k.text);
}

// Each TaskComplete hides the current task and offers the next, until none is left and the win
// sequence starts: sound, unlock, dialog after winDelay, then the freeze.
TEST_F(LevelTest, TasksAreOfferedInOrderThenTheLevelCompletes) {
  FixtureConfig cfg;
  cfg.levels[1].tasks = 3;
  cfg.winDelay = 1.5f;
  prepare(2);
  Velk_GameController& c = play(cfg);
  GameManager& bridge = GameManager::Instance();
  // Covers the first two of the three completions. Task k - 1 gives way to task k, and
  // ObjectivesLeft goes 2, then 1; the third completion ends the level and is checked on its own.
  for (int k = 1; k < 3; ++k) {
    bridge.TaskComplete(*eng);
    EXPECT_FALSE(shown("Task_2_" + n(k - 1)));
    EXPECT_TRUE(shown("Task_2_" + n(k)));
    EXPECT_EQ(c.Game_Elements.InstructionText->text, "Level 2 task " + n(k));
    EXPECT_EQ(c.ObjectivesLeft, 3 - k);
  }
  bridge.TaskComplete(*eng);
  EXPECT_FALSE(shown("Task_2_2"));
  // finishCount counts the tasks offered so far: 1 after set-up, 3 once the last is offered.
  // Completing that last one must not raise it to 4.
  EXPECT_EQ(c.finishCount(), 3);
  EXPECT_EQ(eng->audio().playCount("level_complete"), 1);
  EXPECT_FALSE(shown("Music"));
  EXPECT_EQ(SaveData::Instance->Level, 3);  // unlocked at once, before the dialog

  eng->runFor(1.4);
  EXPECT_FALSE(shown("LevelComplete"));
  eng->runFor(0.15);
  EXPECT_TRUE(shown("LevelComplete"));
  EXPECT_FALSE(shown("FinalComplete"));
  // Measured from the win, the checks fall at 3.45 s and 3.6 s, around 1.5 s of winDelay plus 2 s,
  // so the freeze follows the dialog by 2 s.
  eng->runFor(1.9);
  EXPECT_EQ(eng->timeScale, 1.0f);
  eng->runFor(0.15);
  EXPECT_EQ(eng->timeScale, 0.0f);
}

// The final dialog depends on the played level's number equalling the playable count, here 2, and
// not on the last level the fixture configures, which is 3.
TEST_F(LevelTest, FinalDialogOnThePlayableLevelsNumber) {
  FixtureConfig cfg;
  cfg.playable = 2;
  prepare(2);
  play(cfg);
  GameManager::Instance().TaskComplete(*eng);
  eng->runFor(0.1);
  EXPECT_TRUE(shown("FinalComplete"));
  EXPECT_FALSE(shown("LevelComplete"));
}

// The first loss wins: a second report is refused with a warning and neither replays the sound nor
// restarts the delay, so the dialog still falls between 2.4 s and 2.55 s.
TEST_F(LevelTest, LossWithTasksLeftShowsTheFailureDialogAfterItsDelay) {
  FixtureConfig cfg;
  cfg.looseDelay = 2.5f;
  prepare(1);
  play(cfg);
  GameManager::Instance().GameLoose(*eng, 1);
  GameManager::Instance().GameLoose(*eng, 0);  // refused by the bridge
  EXPECT_TRUE(log.contains(LogLevel::Warning, "Game loose being called multiple times !"));
  EXPECT_EQ(eng->audio().playCount("level_failed"), 1);
  eng->runFor(2.4);
  EXPECT_FALSE(shown("LevelFailed"));
  eng->runFor(0.15);
  EXPECT_TRUE(shown("LevelFailed"));
  EXPECT_EQ(SaveData::Instance->Level, 1);  // a loss unlocks nothing
  eng->runFor(2.0);
  EXPECT_EQ(eng->timeScale, 0.0f);
}

// With no task left, the level check goes the completion way even for a loss, so the win sound
// plays. The dialog still follows the reported status, and the saved level stays at 1.
TEST_F(LevelTest, LossWithNoTaskLeftTakesTheCompletionPathButShowsFailure) {
  FixtureConfig cfg;
  cfg.levels[0].tasks = 0;
  prepare(1);
  play(cfg);
  GameManager::Instance().GameLoose(*eng, 1);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "No Objectives have been defined in the inspector !"));
  EXPECT_EQ(eng->audio().playCount("level_complete"), 1);
  EXPECT_EQ(eng->audio().playCount("level_failed"), 0);
  EXPECT_FALSE(shown("ReasonObject"));  // the completion path shows no reason
  eng->runFor(0.1);
  EXPECT_TRUE(shown("LevelFailed"));
  EXPECT_FALSE(shown("LevelComplete"));
  EXPECT_EQ(SaveData::Instance->Level, 1);
}

// The share of time left, in percent, is held against each bracket, and all that match pay, not
// just the first. 45 of 120 s is 37.5 %: it matches 30-40 and 0-100 but not 40-60, so the coins
// are 10 + 7 = 17. Other rewards are logged but add no coins.
TEST_F(LevelTest, TimeRewardBrackets) {
  const Reward_Data from30to40{30, 40, {{RewardTypes::Coins, 10}, {RewardTypes::Other, 3}}};
  const Reward_Data from40to60{40, 60, {{RewardTypes::Coins, 99}}};
  const Reward_Data everything{0, 100, {{RewardTypes::Coins, 7}}};
  // Both bounds belong to the bracket: 100-100 would match nothing if either one were left out.
  const Reward_Data full{100, 100, {{RewardTypes::Other, 1}}};
  struct Case {
    const char* what;
    bool timed;
    int seconds;        // the level's configured time
    float secondsLeft;  // set before the completion; < 0: leave as the countdown has it
    std::vector<Reward_Data> brackets;
    std::vector<std::string> lines;
    float percent;
    int coins;  // paid by the brackets that apply: their coin rewards
  };
  const Case cases[] = {
      {"45 of 120 s left",
       true,
       120,
       45,
       {from30to40, from40to60, everything},
       {"Reward # 0-> 10 Coins", "Reward # 1-> 3 Other", "Reward # 0-> 7 Coins"},
       37.5f,
       17},
      {"no countdown: all the time is left", false, 120, -1, {from40to60, full}, {"Reward # 0-> 1 Other"}, 100, 0},
      {"a level of 0 s counts as all left", false, 0, -1, {full}, {"Reward # 0-> 1 Other"}, 100, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    FixtureConfig cfg;
    cfg.levels[0].timed = k.timed;
    cfg.levels[0].seconds = k.seconds;
    cfg.levels[0].giveReward = true;
    cfg.levels[0].brackets = k.brackets;
    prepare(1);
    Velk_GameController& c = play(cfg);
    // Sets the time left directly instead of playing the countdown down. A negative value keeps
    // what set-up left, for the rows without a countdown.
    if (k.secondsLeft >= 0) c.LevelTime = k.secondsLeft;
    log.clear();
    GameManager::Instance().TaskComplete(*eng);
    std::vector<std::string> rewards;
    // rfind with position 0 is a prefix test. The kept lines are compared in order, which also
    // pins that the reward number restarts at 0 in each bracket.
    for (auto& l : log.lines())
      if (l.text.rfind("Reward # ", 0) == 0) {
        EXPECT_EQ(l.level, LogLevel::Info);
        rewards.push_back(l.text);
      }
    EXPECT_EQ(rewards, k.lines);
    EXPECT_FLOAT_EQ(c.timePercent(), k.percent);
    EXPECT_EQ(SaveData::Instance->Coins, k.coins);
    EXPECT_EQ(c.timeBonusCoins(), k.coins);
    // Replacing the record in memory means the coins checked below can come only from the save
    // file.
    SaveData::Instance = std::make_unique<SaveData>();
    Velk_SaveLoad::LoadProgress(*eng);
    EXPECT_EQ(SaveData::Instance->Coins, k.coins);  // saved at once
  }

  // Rewards switched on without a bracket are an error at completion too. Set-up reports the same
  // configuration in nearly the same words, but with a capital R in "Rewards".
  fresh();
  FixtureConfig none;
  none.levels[0].giveReward = true;
  prepare(1);
  play(none);
  GameManager::Instance().TaskComplete(*eng);
  EXPECT_TRUE(log.contains(LogLevel::Error, "No rewards have been defined in the inspector !"));
}

// The unlock happens only while the played level equals the saved one: 2 = 2 raises it to 3, and
// the second call finds 2 against 3 and does nothing.
TEST_F(LevelTest, UpdateLevelUnlocksOnceAndSwapsButtonsOnTheLastLevel) {
  prepare(2);
  Velk_GameController& c = play();
  c.UpdateLevel();
  c.UpdateLevel();  // the saved level has moved on: nothing more
  EXPECT_EQ(SaveData::Instance->Level, 3);
  // A value no save would hold here, so that reading 3 again proves that the load took it from the
  // file.
  SaveData::Instance->Level = 0;
  Velk_SaveLoad::LoadProgress(*eng);
  EXPECT_EQ(SaveData::Instance->Level, 3);  // it was saved
  EXPECT_TRUE(shown("NextButton"));

  fresh();
  prepare(3);
  Velk_GameController& last = play();
  const auto saveFile = std::filesystem::path(dataDir) / "SavedGame.json";
  last.UpdateLevel();
  EXPECT_FALSE(shown("NextButton"));
  EXPECT_TRUE(shown("ReSetButton"));
  EXPECT_EQ(SaveData::Instance->Level, 3);
  EXPECT_FALSE(std::filesystem::exists(saveFile));  // nothing saved
}

TEST_F(LevelTest, ResetLevelsKeepsCoinsAndPricesAndReloads) {
  prepare(3);
  // This reference is valid only until the record is replaced further down; the later checks
  // therefore use a new one.
  SaveData& r = *SaveData::Instance;
  r.Coins = 900;
  r.HealthPrice = 150;
  r.PowerPrice = 200;
  r.PlayerHealth = 175;
  r.PlayerPower = 70;
  Velk_GameController* before = &play();
  // A fresh scene has a new controller object; freed memory may hold the new one, so ids tell.
  const std::uint64_t beforeId = before->gameObject().id();
  before->ResetLevels();
  EXPECT_FALSE(shown("LoadingScreen"));
  SaveData::Instance = std::make_unique<SaveData>();
  Velk_SaveLoad::LoadProgress(*eng);
  const SaveData& saved = *SaveData::Instance;
  EXPECT_EQ(saved.Level, 1);
  EXPECT_EQ(saved.PlayerHealth, 100);
  EXPECT_EQ(saved.PlayerPower, 45);
  EXPECT_EQ(saved.Coins, 900);
  EXPECT_EQ(saved.HealthPrice, 150);
  EXPECT_EQ(saved.PowerPrice, 200);
  // The reload takes effect during the next frame, so the new scene's controller can be looked up
  // only after this step.
  eng->step();
  EXPECT_EQ(eng->activeScene(), "GamePlay");
  EXPECT_NE(controller().gameObject().id(), beforeId);
  EXPECT_EQ(controller().currentLevelNumber(), 1);
}

TEST_F(LevelTest, NavigationFromTheEndDialogs) {
  struct Case {
    const char* what;
    int saved, playable;
    std::function<void(Velk_GameController&)> press;
    bool loading;
    const char* scene;  // loaded next; null: none
    int bridgeLevel;
  };
  const Case cases[] = {
      {"next level", 1, 6, [](Velk_GameController& c) { c.NextLevel(); }, true, "GamePlay", 2},
      {"next on the final level", 2, 2, [](Velk_GameController& c) { c.NextLevel(); }, false, nullptr, 2},
      {"retry", 1, 6, [](Velk_GameController& c) { c.RetryLevel(); }, true, "GamePlay", 1},
      {"main menu", 1, 6, [](Velk_GameController& c) { c.MainMenu(); }, true, "MainMenu", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    // The menu needs a registered scene for the main menu row; without one the engine would stay
    // in GamePlay.
    eng->registerScene("MainMenu", [](engine::Engine& e) { e.create("Menu"); });
    FixtureConfig cfg;
    cfg.playable = k.playable;
    prepare(k.saved);
    Velk_GameController* c = &play(cfg);
    // Kept by value, because the step below may destroy the controller that c points to.
    const std::uint64_t id = c->gameObject().id();
    k.press(*c);
    EXPECT_EQ(shown("LoadingScreen"), k.loading);
    EXPECT_EQ(GameManager::Instance().CurrentLevel, k.bridgeLevel);
    eng->step();
    EXPECT_EQ(eng->activeScene(), k.scene ? k.scene : "GamePlay");
    // The scene name is GamePlay both after a reload and after no load, so only the id tells them
    // apart. The menu row is skipped, as its scene creates no controller.
    if (k.scene && std::string(k.scene) == "GamePlay") {
      EXPECT_NE(controller().gameObject().id(), id);  // a fresh scene
    } else if (!k.scene) {
      EXPECT_EQ(controller().gameObject().id(), id);
    }
  }
}

// PauseGame stops game time and sound together. 60 s shows 00:59 after the set-up tick and must
// still do so after 3 s of running the engine.
TEST_F(LevelTest, PauseAndResume) {
  prepare(1);
  Velk_GameController& c = play(timedLevel(1, 0));
  c.PauseGame();
  EXPECT_EQ(eng->timeScale, 0.0f);
  EXPECT_TRUE(eng->audio().paused());
  eng->runFor(3);
  EXPECT_EQ(timerText(), "00:59");  // the countdown runs on game time
  c.ResumeGame();
  EXPECT_EQ(eng->timeScale, 1.0f);
  EXPECT_FALSE(eng->audio().paused());
}

}  // namespace
}  // namespace leveltest
