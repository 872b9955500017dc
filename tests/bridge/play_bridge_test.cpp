/*
 * Drives the GameManager bridge through direct calls, the VelkDemo scene controls and a
 * GameTutorial, and checks what reaches a Velk_GameController. The PlayBridge fixture hooks the
 * bridge's static watcher, so each forwarded report lands in a vector the tests read back, while
 * dropped reports are counted from the warnings in the log. The Tutorial fixture builds on it with
 * a panel of messages and steps the engine frame by frame, since its checks depend on the exact
 * frame a wait ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bridge/game_manager.h"
#include "levelplay/game_tutorial.h"
#include "levelplay/velk_demo.h"
#include "levelplay/velk_game_controller.h"
#include "support/fresh_run.h"

namespace {

using Forwarded = GameManager::Forwarded;

// A gameplay scene reduced to its level controller, with every report the
// bridge hands to it recorded.
class PlayBridge : public FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    // The lambda captures this fixture, and googletest builds a new one for each test, so received
    // starts empty every time.
    GameManager::forwardWatcher = [this](const Forwarded& f) { received.push_back(f); };
  }
  // Both the tag and the component are needed for reports to arrive; a tagged object alone gets
  // them ignored. The returned reference is good until the holder is destroyed.
  Velk_GameController& addLevelController() {
    engine::GameObject& holder = eng->create("LevelController");
    holder.tag = "GameController";
    return holder.addComponent<Velk_GameController>();
  }
  std::vector<Forwarded> levelChecks() const {
    std::vector<Forwarded> out;
    for (auto& f : received)
      if (f.operation == "OnLevelCheck") out.push_back(f);
    return out;
  }
  // Each line adds 0 or 1, since the whole && expression is a bool. The text must hold " ignored"
  // with its leading space, and the level must be Warning.
  int ignoredWarnings() const {
    int n = 0;
    for (auto& l : log.lines())
      n += l.level == engine::LogLevel::Warning && l.text.find(" ignored") != std::string::npos;
    return n;
  }
  std::vector<Forwarded> received;
};

TEST_F(PlayBridge, AFreshBridgeHoldsItsStartValues) {
  const GameManager& b = GameManager::Instance();
  EXPECT_FALSE(b.Initialized);
  EXPECT_EQ(b.CurrentLevel, 1);
  EXPECT_EQ(b.CurrentPlayer, 1);
  EXPECT_FALSE(b.GameStatus.has_value());
  EXPECT_EQ(b.Objectives, 0);
  EXPECT_EQ(b.SessionStatus, 0);
  EXPECT_FALSE(b.SessionAd);
  EXPECT_EQ(&GameManager::Instance(), &b);
}

TEST_F(PlayBridge, TheBridgeOutlivesSceneLoads) {
  eng->registerScene("A", [](engine::Engine& e) { e.create("a"); });
  // 4 differs from the start value 1, so a bridge rebuilt by the scene load would show.
  GameManager::Instance().CurrentLevel = 4;
  eng->loadScene("A");
  eng->step();
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 4);
}

TEST_F(PlayBridge, TaskCompleteNeverGoesBelowZeroAndAlwaysForwards) {
  addLevelController();
  GameManager::Instance().Objectives = 2;
  // From 2 the count goes 1, 0, 0: the third call has nothing left to take off but still forwards,
  // hence three level checks below.
  for (int expected : {1, 0, 0}) {
    GameManager::Instance().TaskComplete(*eng);
    EXPECT_EQ(GameManager::Instance().Objectives, expected);
  }
  ASSERT_EQ(levelChecks().size(), 3u);
  for (auto& f : levelChecks()) EXPECT_EQ(f.index, 0);
}

TEST_F(PlayBridge, OnlyTheFirstLossOfALevelCounts) {
  addLevelController();
  GameManager::Instance().GameLoose(*eng, 3);
  // The index differs from the first loss, so the check for 3 also tells which of the two calls
  // got through.
  GameManager::Instance().GameLoose(*eng, 0);
  ASSERT_EQ(levelChecks().size(), 1u);
  EXPECT_EQ(levelChecks()[0].index, 3);
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
  EXPECT_EQ(log.count("Game loose being called multiple times !"), 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Game loose being called multiple times !"));
}

TEST_F(PlayBridge, SceneControlsReachTheLevelController) {
  Velk_GameController& controller = addLevelController();
  VelkDemo& demo = eng->create("Controls").addComponent<VelkDemo>();
  demo.SwitchPlayer(2);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].operation, "SwitchPlayer");
  EXPECT_EQ(received[0].index, 2);
  EXPECT_TRUE(received[0].active);

  demo.PauseTimer();
  EXPECT_TRUE(controller.TimerPaused);
  demo.ResumeTimer();
  EXPECT_FALSE(controller.TimerPaused);

  GameManager::Instance().Objectives = 1;
  demo.TaskComplete();
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  demo.GameLoose(1);
  // TaskComplete has already forwarded a level check with index 0, so the loss is the last entry,
  // not the first.
  EXPECT_EQ(levelChecks().back().index, 1);
  GameManager::Instance().UpdateInventory();
  EXPECT_EQ(ignoredWarnings(), 0);
}

TEST_F(PlayBridge, ReportsWithoutALevelControllerAreIgnoredWithAWarning) {
  // No object carries the tag, then one does but has no level controller.
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged object without a controller" : "no tagged object");
    if (tagged) eng->create("Impostor").tag = "GameController";
    // Clearing the log makes the count four per pass. The received list is not cleared and has to
    // stay empty across both passes.
    log.clear();
    GameManager& b = GameManager::Instance();
    b.TaskComplete(*eng);
    b.SwitchPlayer(*eng, 0, true);
    b.PauseTimer(*eng);
    b.ResumeTimer(*eng);
    EXPECT_EQ(ignoredWarnings(), 4);
    EXPECT_TRUE(received.empty());
  }
}

TEST_F(PlayBridge, TheControllerIsLookedUpAtEveryReport) {
  Velk_GameController& first = addLevelController();
  GameManager::Instance().PauseTimer(*eng);
  EXPECT_TRUE(first.TimerPaused);
  eng->destroy(&first.gameObject());
  // The step lets the destruction go through before the next report looks for a controller.
  eng->step();
  GameManager::Instance().ResumeTimer(*eng);
  EXPECT_EQ(ignoredWarnings(), 1);
  Velk_GameController& second = addLevelController();
  // Set by hand because this controller never saw a PauseTimer; otherwise the resume would have
  // nothing to change.
  second.TimerPaused = true;
  GameManager::Instance().ResumeTimer(*eng);
  EXPECT_FALSE(second.TimerPaused);
}

// A tutorial of n messages over a panel, all hidden until it starts.
struct TutorialScene {
  engine::GameObject* panel;
  std::vector<engine::GameObject*> messages;
  GameTutorial* tutorial;
  // Messages are numbered from 1 and the vector from 0, so message must lie in 1..n. This reads
  // the message's own flag, whatever the state of the panel above it.
  bool shown(int message) const { return messages[message - 1]->activeSelf(); }
};

class Tutorial : public PlayBridge {
 protected:
  // The message list and panel are assigned before the step, because that step runs the tutorial's
  // start-up, which needs them. With n = 0 the list stays empty.
  TutorialScene build(int n) {
    TutorialScene s;
    s.panel = &eng->create("MsgPanel");
    s.panel->setActive(false);
    for (int i = 1; i <= n; ++i) {
      s.messages.push_back(&eng->create("Instruction" + std::to_string(i), s.panel));
      s.messages.back()->setActive(false);
    }
    s.tutorial = &eng->create("Tutorial").addComponent<GameTutorial>();
    s.tutorial->Instruction = s.messages;
    s.tutorial->MsgPanel = s.panel;
    eng->step();  // start-up
    return s;
  }
  void SetUp() override {
    PlayBridge::SetUp();
    addLevelController();
  }
  static constexpr int kThreeSeconds = 180;  // frames of 1/60 s
};

TEST_F(Tutorial, MessagesFollowOneAnotherAndTheLastReportsOneTask) {
  // One objective lets the final report be seen as 0. A second report would be hidden by the floor
  // at zero, so the level checks are counted as well.
  GameManager::Instance().Objectives = 1;
  TutorialScene s = build(3);
  EXPECT_TRUE(s.panel->activeSelf());
  EXPECT_TRUE(s.shown(1));
  EXPECT_EQ(s.tutorial->messageNumber(), 1);

  s.tutorial->ShowInstruction(2);  // not the message that is up
  EXPECT_TRUE(s.shown(1));
  EXPECT_TRUE(s.tutorial->waitingForDismissal());

  for (int m = 1; m <= 3; ++m) {
    SCOPED_TRACE(m);
    eng->timeScale = 0;  // dismissing a message sets the game going again
    s.tutorial->ShowInstruction(m);
    EXPECT_EQ(eng->timeScale, 1.0f);
    EXPECT_FALSE(s.shown(m));
    EXPECT_FALSE(s.panel->activeSelf());
    s.tutorial->ShowInstruction(m);  // a second press while nothing is up
    // After 179 frames nothing may have happened; the single step below is frame 180, which shows
    // the next message or, after the third, reports the task.
    eng->runFrames(kThreeSeconds - 1);
    EXPECT_TRUE(levelChecks().empty());
    if (m < 3) {
      EXPECT_FALSE(s.shown(m + 1));
    }
    eng->step();
    if (m < 3) {
      EXPECT_TRUE(s.shown(m + 1));
      EXPECT_TRUE(s.panel->activeSelf());
    }
  }
  ASSERT_EQ(levelChecks().size(), 1u);
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  EXPECT_FALSE(s.panel->activeSelf());
  EXPECT_FALSE(s.tutorial->waitingForDismissal());
  eng->runFor(10);
  EXPECT_EQ(levelChecks().size(), 1u);
}

TEST_F(Tutorial, OneMessageReportsItsTaskThreeSecondsAfterItIsDismissed) {
  TutorialScene s = build(1);
  s.tutorial->ShowInstruction(1);
  eng->runFrames(kThreeSeconds - 1);
  EXPECT_TRUE(levelChecks().empty());
  eng->step();
  EXPECT_EQ(levelChecks().size(), 1u);
}

TEST_F(Tutorial, TheWaitStandsStillWhileTheGameIsFrozen) {
  TutorialScene s = build(2);
  s.tutorial->ShowInstruction(1);
  // Frozen before a single frame of the wait has run, so all 180 frames are still due once time
  // moves again.
  eng->timeScale = 0;
  eng->runFor(10);
  EXPECT_FALSE(s.shown(2));
  eng->timeScale = 1;
  eng->runFrames(kThreeSeconds);
  EXPECT_TRUE(s.shown(2));
}

TEST_F(Tutorial, WithoutMessagesItIsSkippedWithAWarning) {
  TutorialScene s = build(0);
  EXPECT_FALSE(s.panel->activeSelf());
  EXPECT_TRUE(
      log.contains(engine::LogLevel::Warning, "GameTutorial on \"Tutorial\" has no messages; the tutorial is skipped"));
  s.tutorial->ShowInstruction(0);
  s.tutorial->ShowInstruction(1);
  // Five seconds outlasts the three-second wait, so a wait wrongly begun by either press would
  // have reported by now.
  eng->runFor(5);
  EXPECT_TRUE(levelChecks().empty());
}

}  // namespace
