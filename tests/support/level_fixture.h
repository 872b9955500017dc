/*
 * Turns a plain configuration into a running level scene and reads the result back. A test calls
 * prepare() to set the progress record and the bridge, then play(), which registers buildFixture()
 * as the scene's builder, loads the scene and steps one frame. The builder stores pointers to the
 * objects it creates in the controller's fields. Lookups afterwards go by name or tag on each
 * call, so they follow a reloaded scene instead of holding old pointers.
 */
#pragma once
// A small gameplay scene for the level controller: a few levels made of bare
// objects, fighters with their control groups, the dialogs, cameras and
// sounds, all named so that tests can find them. The progress record and the
// bridge are prepared by the test before the scene starts.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/game_manager.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "levelplay/velk_game_controller.h"
#include "persistence/save_data.h"
#include "support/fresh_run.h"

namespace leveltest {

// The defaults give an untimed level with one task, an instruction text and no reward. The lists
// are passed on whatever the switches say, so a test can fill `secondary` or `brackets` and leave
// `secondaryOn` or `giveReward` off.
struct FixtureLevel {
  bool timed = false;
  int minutes = 0, seconds = 0;
  int tasks = 1;
  bool emptyInstructions = false;
  bool giveReward = false;
  std::vector<Reward_Data> brackets;
  int primary = 0;
  bool secondaryOn = false;
  std::vector<int> secondary;
};

// `playable` is handed over independently of how many levels are built: by default it is 6 while
// three levels exist.
struct FixtureConfig {
  int players = 2;
  std::vector<FixtureLevel> levels = {FixtureLevel{}, FixtureLevel{}, FixtureLevel{}};
  int playable = 6;
  bool reasonBased = true;
  float winDelay = 0, looseDelay = 0;
  std::vector<GameOver> states = {{"icon_clock", "Time is up!"}, {"icon_knockout", "Knocked out!"}};
};

// These take the level number counted from 1 and put it into the position, so a position tells
// both the level and the kind of spot. For level 2 they give (2, 0, 2), (0, 0, 12), (0, 3, -7) and
// (4, 2, 7).
inline engine::Vec3 spawnPos(int level) { return {float(level), 0, 2}; }
inline engine::Vec3 itemSpawnPos(int level) { return {0, 0, 10.0f + level}; }
inline engine::Vec3 mainCamPos(int level) { return {0, 3, -5.0f - level}; }
inline engine::Vec3 startCamPos(int level) { return {4, 2, 5.0f + level}; }
inline std::string n(int i) { return std::to_string(i); }

inline void buildFixture(engine::Engine& e, const FixtureConfig& cfg) {
  auto& holder = e.create("GameController");
  // controller() finds the object by this tag, not by its name.
  holder.tag = "GameController";
  auto& c = holder.addComponent<Velk_GameController>();
  c.PlayableLevels = cfg.playable;
  c.ReasonBased = cfg.reasonBased;
  c.States = cfg.states;
  c.GameWinDelay = cfg.winDelay;
  c.GameLooseDelay = cfg.looseDelay;
  c.PreviousScene = Scenes::MainMenu;
  c.NextScene = Scenes::GamePlay;

  for (int i = 0; i < cfg.players; ++i) {
    auto& body = e.create("Fighter_" + n(i));
    auto& group = e.create("Controls_" + n(i)).addComponent<engine::ControlGroup>();
    c.Players.push_back({&body, &group});
  }
  for (int li = 0; li < int(cfg.levels.size()); ++li) {
    const FixtureLevel& f = cfg.levels[li];
    // Levels are named and placed by number from 1, while fighters, tasks and secondary spawns
    // count from 0: Levels[0] holds Level_1 and Task_1_0.
    const int num = li + 1;
    Level_Data l;
    l.LevelObject = &e.create("Level_" + n(num));
    auto& spawn = e.create("Spawn_" + n(num));
    spawn.transform().setPosition(spawnPos(num));
    // Each level turns its spawn differently: 90, 180 and 270 degrees for the first three. A
    // fourth would come to 360, the same as no turn.
    spawn.transform().setRotation(engine::Quat::euler(0, 90.0f * num, 0));
    l.PrimaryPlayer = {f.primary, &spawn};
    l.EnableSecondarySpawns = f.secondaryOn;
    for (std::size_t k = 0; k < f.secondary.size(); ++k) {
      auto& s = e.create("Secondary_" + n(num) + "_" + n(int(k)));
      // Negative x keeps these apart from the primary spawns, whose x is the level number. The
      // second one of level 3 stands at (-2, 0, 3).
      s.transform().setPosition({-1.0f - k, 0, float(num)});
      l.SecondaryPlayers.push_back({f.secondary[k], &s});
    }
    auto& item = e.create("Item_" + n(num));
    auto& itemSpawn = e.create("ItemSpawn_" + n(num));
    itemSpawn.transform().setPosition(itemSpawnPos(num));
    l.Items.push_back({&item, &itemSpawn});
    // The text repeats the numbers in the object's name, so Task_2_0 reads "Level 2 task 0". With
    // no tasks the level gets an empty objective list; with emptyInstructions the objects remain
    // and only their texts are blank.
    for (int k = 0; k < f.tasks; ++k)
      l.Objectives.push_back(
          {&e.create("Task_" + n(num) + "_" + n(k)), f.emptyInstructions ? "" : "Level " + n(num) + " task " + n(k)});
    l.isTimeBased = f.timed;
    l.Minutes = f.minutes;
    l.Seconds = f.seconds;
    l.GiveReward = f.giveReward;
    l.RewardLevels = f.brackets;
    auto& sc = e.create("StartCam_" + n(num));
    sc.transform().setPosition(startCamPos(num));
    auto& mc = e.create("MainCam_" + n(num));
    mc.transform().setPosition(mainCamPos(num));
    l.StartCameraPosition = &sc;
    l.mainCameraPosition = &mc;
    // The level is copied into the list, so it has to be complete here; later changes to `l` would
    // not reach the controller.
    c.Levels.push_back(l);
  }

  Game_Dialogues& d = c.Game_Elements;
  // Each object gets the name of the field that points to it. The pairs must share one type, so
  // only plain object fields fit in this list; the image and text fields follow one by one.
  for (auto [field, name] : {std::pair{&d.LevelComplete, "LevelComplete"},
                             {&d.FinalComplete, "FinalComplete"},
                             {&d.LevelFailed, "LevelFailed"},
                             {&d.ReasonObject, "ReasonObject"},
                             {&d.GameExit, "GameExit"},
                             {&d.PauseMenu, "PauseMenu"},
                             {&d.HelpScreen, "HelpScreen"},
                             {&d.LoadingScreen, "LoadingScreen"},
                             {&d.Timer, "Timer"}})
    *field = &e.create(name);
  d.ReasonObject->setActive(false);
  d.GameOverLogo = &e.create("GameOverLogo").addComponent<engine::Image>();
  d.GameOverText = &e.create("GameOverText").addComponent<engine::Text>();
  d.Timer_txt = &e.create("Timer_txt").addComponent<engine::Text>();
  d.InstructionText = &e.create("InstructionText").addComponent<engine::Text>();

  auto& sfx = e.create("SFXController");
  sfx.transform().setPosition({7, 7, 7});
  auto& music = e.create("Music", &sfx);
  music.addComponent<engine::AudioSource>();
  c.SFX_Elements.BGMusicLoops = {&music};
  c.SFX_Elements.LevelCompleteSFX = "level_complete";
  c.SFX_Elements.LevelFailedSFX = "level_failed";
  c.SFX_Elements.CountDown = &e.create("CountDown");
  c.SFX_Elements.CountDown->setActive(false);

  // Only the start camera is left on, so the two cameras begin in opposite states and a test can
  // see the switch.
  c.MainCamera = &e.create("MainCamera");
  c.MainCamera->addComponent<engine::Camera>();
  c.MainCamera->setActive(false);
  c.StartCamera = &e.create("StartCamera");
  c.StartCamera->addComponent<engine::Camera>();
  c.gamePannel = &e.create("gamePannel");
  c.gamePannel->setActive(false);
  c.NextButton = &e.create("NextButton");
  c.ReSetButton = &e.create("ReSetButton");
  c.ReSetButton->setActive(false);
}

class LevelTest : public FreshRun {
 protected:
  // Starts over as a new run, for the next case of a table.
  void fresh() {
    TearDown();
    SetUp();
    // Cleared last, so that lines logged while the old run ends and the new one starts don't count
    // for the next case.
    log.clear();
  }

  // The progress as saved and the bridge's choices, before the scene starts;
  // without a chosen level, as a run that opens on the gameplay scene.
  void prepare(int savedLevel, std::optional<int> chosenLevel = std::nullopt, int sessionStatus = 0,
               int currentPlayer = 1) {
    SaveData::Instance = std::make_unique<SaveData>();
    SaveData::Instance->Level = savedLevel;
    // The record above is replaced whole, but the bridge is changed in place: fields not set here
    // keep their values.
    GameManager& b = GameManager::Instance();
    b.Initialized = true;
    // Without a choice the level is still 1, so only LevelChosen tells that apart from a player
    // choosing level 1.
    b.CurrentLevel = chosenLevel.value_or(1);
    b.LevelChosen = chosenLevel.has_value();
    b.SessionStatus = sessionStatus;
    b.CurrentPlayer = currentPlayer;
  }

  // Loads the fixture as "GamePlay" and runs its first frame (the set-up).
  Velk_GameController& play(FixtureConfig cfg = {}) {
    // The configuration is captured by value because the engine keeps the builder after play() has
    // returned and may run it again on a reload.
    eng->registerScene("GamePlay", [cfg](engine::Engine& e) { buildFixture(e, cfg); });
    eng->loadScene("GamePlay");
    eng->step();
    return controller();
  }

  // Needs the scene to be loaded, as neither lookup is checked for null. Don't keep the reference
  // across a scene load.
  Velk_GameController& controller() const {
    return *eng->findWithTag("GameController")->getComponent<Velk_GameController>();
  }
  engine::GameObject* obj(const std::string& name) const { return eng->find(name); }
  // False both for a missing object and for one hidden by itself or a parent; obj() tells the two
  // apart.
  bool shown(const std::string& name) const {
    auto* o = obj(name);
    return o && o->activeInHierarchy();
  }
  std::string timerText() const { return controller().Game_Elements.Timer_txt->text; }

  // Frames until the countdown shows `text`; answers the seconds it took, or -1.
  double runUntilTimer(const std::string& text, double maxSeconds) {
    const double t0 = eng->time();
    while (eng->time() - t0 < maxSeconds) {
      // Checked before stepping, so a text already on show answers 0 without running a frame.
      if (timerText() == text) return eng->time() - t0;
      eng->step();
    }
    // The last step may pass the time limit and bring the text at once, so it is checked once
    // more.
    return timerText() == text ? eng->time() - t0 : -1;
  }
};

}  // namespace leveltest
