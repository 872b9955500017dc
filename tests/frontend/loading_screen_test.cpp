// The loading screen the player and level selections share: the optional
// 3 s on the screen before the load, and the bar following the load.
#include "frontend/velk_level_selection.h"
#include "frontend/velk_player_selection.h"
#include "support/frontend_run.h"

namespace {

struct Screen {
  const char* scene;
  const char* play;  // the control that starts the load
};
const Screen kScreens[] = {{"PlayerSelection", "PlayBtn"}, {"LevelSelection", "1"}};

class LoadingScreen : public FrontendRun {
 protected:
  void withLoadingSequence(bool on) {
    scenes::FrontendContent c = scenes::frontendContent();
    c.players.LoadingSequence = on;
    c.levels.LoadingSequence = on;
    scenes::setFrontendContent(c);
  }
  engine::SceneLoad* load() {
    if (auto* p = eng->findObjectOfType<Velk_PlayerSelection>()) return p->backgroundLoad();
    if (auto* l = eng->findObjectOfType<Velk_LevelSelection>()) return l->backgroundLoad();
    return nullptr;
  }
  float bar() { return widget<engine::Slider>("FillBar")->value(); }
};

TEST_F(LoadingScreen, TheLoadingSequenceWaitsThreeSecondsWithTheBarAtZero) {
  withLoadingSequence(true);
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.scene);
    progress(1);
    open(s.scene);
    ASSERT_TRUE(click(s.play));
    EXPECT_TRUE(shown("LoadingScreen"));
    eng->runFor(2.9);
    EXPECT_EQ(load(), nullptr);
    EXPECT_EQ(bar(), 0.0f);
    eng->runFor(0.2);
    ASSERT_NE(load(), nullptr);
  }
}

TEST_F(LoadingScreen, TheBarFollowsTheLoadAndShowsFullFromNinetyPercent) {
  eng->loadSeconds = 1e6;  // the test sets the progress itself
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.scene);
    progress(1);
    open(s.scene);
    ASSERT_TRUE(click(s.play));
    ASSERT_NE(load(), nullptr);
    for (auto [progress, shownValue] : {std::pair{0.5f, 0.5f}, {0.89f, 0.89f}, {0.9f, 1.0f}}) {
      load()->progress = progress;
      eng->step();
      EXPECT_NEAR(bar(), shownValue, 1e-4) << "at progress " << progress;
    }
  }
}

}  // namespace
