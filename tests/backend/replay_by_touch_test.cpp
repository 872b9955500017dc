// A whole level recorded in the window, played by touch alone (finger events
// through the window's own event queue), then replayed headless by the game
// in two separate runs: both end on the recorded final state line.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/recorder.h"
#include "app/replay_setup.h"
#include "app/run.h"
#include "engine/atomic_file.h"
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "support/game_process.h"
#include "support/window_run.h"

namespace fs = std::filesystem;

namespace {

class ReplayByTouch : public backend_test::WindowTest {
 protected:
  // The game as a window starts it.
  app::RunOptions runOptions() const override {
    app::RunOptions o = wholeGame();
    o.services = platform::Settings{false, std::nullopt, std::nullopt};
    return o;
  }
  void TearDown() override {
    recorder.reset();
    window->close();
    std::error_code ec;
    fs::remove_all(work, ec);
    WindowTest::TearDown();
  }

  // A finger down and up on the middle of the button, a frame apart.
  void touch(const std::string& name) {
    const engine::Rect r = eng->find(name)->getComponent<engine::RectTransform>()->worldRect();
    const engine::Rect px = backend::Viewport::fit(540, 960).toPixels({r.x + r.w / 2, r.y + r.h / 2, 0, 0});
    SDL_Event ev{};
    ev.tfinger.fingerId = 7;
    ev.tfinger.x = px.x / 540.0f;
    ev.tfinger.y = px.y / 960.0f;
    ev.type = SDL_FINGERDOWN;
    SDL_PushEvent(&ev);
    eng->step();
    ev.type = SDL_FINGERUP;
    SDL_PushEvent(&ev);
    eng->step();
  }

  // The game replaying the file headless.
  GameProcess replay() const {
    const GameProcess r = runGameProcess("--headless --replay '" + recording + "'", work + "/run");
    EXPECT_EQ(r.status, 0) << r.err;
    return r;
  }

  // One folder per process: several checkouts may run the suite at once.
  std::string work =
      (fs::temp_directory_path() / "slapduel-tests" / ("replay-by-touch-" + std::to_string(::getpid()))).string();
  std::string recording = work + "/level.replay";
  std::unique_ptr<app::Recorder> recorder;
};

TEST_F(ReplayByTouch, AWholeLevelReplaysHeadlessToTheRecordedState) {
  fs::create_directories(work);
  std::string error;
  app::Options options;
  options.seed = 1234;  // as the fixture seeded the run
  const app::ReplayStart start = app::recordingStart(options);
  OPEN_WINDOW_OR_SKIP();
  recorder = std::make_unique<app::Recorder>(run->state);
  ASSERT_TRUE(recorder->start(*eng, recording, start, error)) << error;
  eng->loadScene("SplashScreen");

  ASSERT_TRUE(runUntil([&] { return pressable("AcceptConsent"); }, 3));
  touch("AcceptConsent");
  ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "MainMenu" && pressable("PlayBtn"); }, 8));
  touch("PlayBtn");
  ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "PlayerSelection" && pressable("PlayBtn"); }, 5));
  touch("PlayBtn");
  ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "LevelSelection" && pressable("1"); }, 5));
  touch("1");
  ASSERT_TRUE(runUntil([&] { return eng->activeScene() == "GamePlay"; }, 10));
  auto won = [&] { return eng->find("completePannel")->activeInHierarchy(); };
  for (int i = 0; i < 200 * 60 && !won(); ++i) {
    if (pressable("touchPannel") && i % 37 == 0)
      touch("touchPannel");
    else
      eng->step();
  }
  ASSERT_TRUE(won()) << "the level is won by touch";
  runUntil([] { return false; }, 1);
  ASSERT_TRUE(recorder->finish(*eng));
  window->close();

  std::string file;
  ASSERT_TRUE(engine::readWholeFile(recording, file));
  EXPECT_NE(file.find(" start press "), std::string::npos) << "touches are taken as the frame starts";
  const std::string finalLine = file.substr(file.rfind("\nfinal ") + 7);

  const GameProcess first = replay();
  const GameProcess second = replay();
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.out, finalLine) << "the replay ends on the recorded state";
  EXPECT_NE(first.out.find("\"AiFight.death\":true"), std::string::npos);
}

}  // namespace
