/*
 * Checks the level selection screen on two kinds of scene: a small "Panel" scene built in code,
 * where button names, locking and playable count vary, and the LevelSelection scene itself, where
 * presses and the back key are followed into the next scene. Each test sets the saved progress
 * first and opens the scene after it. Results come from the controller's button list and from the
 * GameManager singleton, which carries the chosen level and session status across scenes.
 */
#include <vector>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/input.h"
#include "frontend/velk_level_selection.h"
#include "support/frontend_run.h"

namespace {

// Fields left out of the braces keep these defaults, so openPanel({names}) means unlocked with six
// playable levels.
struct PanelSetup {
  std::vector<std::string> names;  // the level buttons under the panel, in hierarchy order
  bool locked = false;
  int playable = 6;
};

class LevelSelection : public FrontendRun {
 protected:
  // A bare level selection: the controller, a panel of buttons with the given
  // names, a loading screen, its bar and the click sound.
  void openPanel(const PanelSetup& setup) {
    // The setup is captured by value, so the builder stays valid for a later load of "Panel",
    // after openPanel has returned. Looping tests register the name again each round and rely on
    // the newest builder being used.
    eng->registerScene("Panel", [setup](engine::Engine& e) {
      auto& s = e.create("LevelSelection").addComponent<Velk_LevelSelection>();
      s.Locked = setup.locked;
      s.PlayableLevels = setup.playable;
      s.LevelsPanel = &e.create("LevelsPanel");
      for (const std::string& n : setup.names) e.create(n, s.LevelsPanel).addComponent<engine::Button>();
      s.LoadingScreen = &e.create("LoadingScreen");
      s.FillBar = &e.create("FillBar").addComponent<engine::Slider>();
      auto& click = e.create("ButtonClick").addComponent<engine::AudioSource>();
      click.clip = "click";
      s.ButtonClick = &click;
    });
    open("Panel");
  }
  // Needs an open scene that holds the controller, as the lookup result is dereferenced directly.
  Velk_LevelSelection& screen() { return *eng->findObjectOfType<Velk_LevelSelection>(); }
  std::vector<std::string> order() {
    std::vector<std::string> out;
    for (engine::Button* b : screen().levelButtons()) out.push_back(b->gameObject().name);
    return out;
  }
  // Index i here is the same button as index i in order(), since both walk levelButtons().
  std::vector<bool> opened() {
    std::vector<bool> out;
    for (engine::Button* b : screen().levelButtons()) out.push_back(b->interactable);
    return out;
  }
};

TEST_F(LevelSelection, ButtonsAreOrderedByTheNumberInTheirNameAndStartTheirPlace) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> order;
    std::string pressed;
    int level;
  };
  // The second case tells number order from text order, which would put "10" before "2". It also
  // shows that the level started is the button's place and not its name: "10" stands third and
  // starts level 3.
  const std::vector<Case> cases = {
      {{"3", "1", "2"}, {"1", "2", "3"}, "2", 2},
      {{"1", "2", "10"}, {"1", "2", "10"}, "10", 3},
      {{"2", "1", "Extra"}, {"1", "2"}, "2", 2},  // a name that is no number starts nothing
  };
  for (const Case& c : cases) {
    // Reads three names, so every case must list at least three.
    SCOPED_TRACE(c.names[0] + "," + c.names[1] + "," + c.names[2]);
    progress(1);
    openPanel({c.names});
    EXPECT_EQ(order(), c.order);
    ASSERT_TRUE(click(c.pressed));
    EXPECT_EQ(GameManager::Instance().CurrentLevel, c.level);
  }
  // Only the last case has an "Extra" button, and its scene is still open here, so the press below
  // reaches that button.
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Level button without a level number: \"Extra\""));
  EXPECT_FALSE(click("Extra"));
}

// The buttons sit in rows below the panel, so the search must go deeper than its direct children.
// Button "3" is itself active and drops out only because its row is not.
TEST_F(LevelSelection, HiddenButtonsUnderThePanelAreNoLevelButtons) {
  progress(1);
  eng->registerScene("Panel", [](engine::Engine& e) {
    auto& s = e.create("LevelSelection").addComponent<Velk_LevelSelection>();
    s.LevelsPanel = &e.create("LevelsPanel");
    engine::GameObject& row = e.create("Row", s.LevelsPanel);
    e.create("1", &row).addComponent<engine::Button>();
    e.create("2", &row).addComponent<engine::Button>();
    engine::GameObject& hidden = e.create("HiddenRow", s.LevelsPanel);
    e.create("3", &hidden).addComponent<engine::Button>();
    hidden.setActive(false);
  });
  open("Panel");
  EXPECT_EQ(order(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(LevelSelection, LevelsOpenWithProgressWhenLockedAndUpToThePlayableCountOtherwise) {
  struct Case {
    bool locked;
    int saved, playable, buttons, open;
  };
  // Locked opens the smaller of saved level and playable count: saved 9 with 6 playable opens 6.
  // Otherwise the saved level plays no part, and the number of buttons is the other limit: 10
  // playable with 8 buttons opens 8.
  const std::vector<Case> cases = {
      {true, 3, 6, 8, 3},  {true, 9, 6, 8, 6},  {true, 1, 6, 8, 1},
      {false, 1, 6, 8, 6}, {false, 9, 6, 8, 6}, {false, 4, 10, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locked ? "locked" : "open") + " saved " + std::to_string(c.saved) + " playable " +
                 std::to_string(c.playable));
    progress(c.saved);
    std::vector<std::string> names;
    for (int i = 1; i <= c.buttons; ++i) names.push_back(std::to_string(i));
    openPanel({names, c.locked, c.playable});
    std::vector<bool> expected(c.buttons, false);
    for (int i = 0; i < c.open; ++i) expected[i] = true;
    EXPECT_EQ(opened(), expected);
  }
}

TEST_F(LevelSelection, PressingAnOpenLevelWritesTheBridgePlaysTheClickAndLoadsGamePlay) {
  // The closed level 3 below depends on this content setting, so a change to it stops the test
  // here instead of failing further on.
  ASSERT_TRUE(scenes::frontendContent().levels.Locked);
  progress(2);
  open("LevelSelection");
  EXPECT_FALSE(shown("LoadingScreen"));
  EXPECT_FALSE(click("3"));  // not reached yet
  EXPECT_TRUE(shown("3/Lock"));
  EXPECT_FALSE(shown("2/Lock"));
  // The refused press on "3" must not have made a sound either.
  EXPECT_EQ(eng->audio().playCount("click"), 0);

  ASSERT_TRUE(click("2"));
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2);
  EXPECT_EQ(GameManager::Instance().SessionStatus, 1);
  EXPECT_TRUE(shown("LoadingScreen"));
  EXPECT_EQ(eng->audio().playCount("click"), 1);
  // No frame has run since the press, so the load must start within the press itself.
  ASSERT_NE(screen().backgroundLoad(), nullptr);
  EXPECT_EQ(screen().backgroundLoad()->scene, "GamePlay");
  EXPECT_TRUE(runUntilScene("GamePlay", 3));
}

TEST_F(LevelSelection, TheBackKeyGoesBackOnAndroidOnlyAlsoWhileLoading) {
  struct Case {
    const char* platform;
    bool loading;
    const char* after;
  };
  const std::vector<Case> cases = {
      {"android", false, "PlayerSelection"},
      {"android", true, "PlayerSelection"},
      {"desktop", false, "LevelSelection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + (c.loading ? " loading" : ""));
    // The engine is shared by all rounds, so each one sets its own platform before opening the
    // scene.
    eng->device().setPlatform(*engine::platformNamed(c.platform));
    eng->loadSeconds = 60;  // a slow load, still running when the key comes
    progress(1);
    open("LevelSelection");
    if (c.loading) {
      ASSERT_TRUE(click("1"));
    }
    eng->input().pressKey(engine::Key::Escape);
    eng->runFrames(2);
    EXPECT_EQ(eng->activeScene(), c.after);
  }
}

TEST_F(LevelSelection, BackButtonLeavesTheBridgeAsItWas) {
  progress(3);
  // Differs from the saved level 3, so copying the progress into the bridge on opening would be
  // noticed.
  GameManager::Instance().CurrentLevel = 2;
  open("LevelSelection");
  ASSERT_TRUE(click("BackBtn"));
  eng->step();
  EXPECT_EQ(eng->activeScene(), "PlayerSelection");
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2);
  EXPECT_EQ(GameManager::Instance().SessionStatus, 0);
}

}  // namespace
