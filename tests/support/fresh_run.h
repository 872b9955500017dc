#pragma once
// A fixture that starts every test as a fresh run of the game (app::Run) on
// an empty data folder of its own, its random generator seeded. restart()
// is the game started again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/run.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui.h"

class FreshRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder per process too: several checkouts may run the suite at once.
    dataDir = (std::filesystem::temp_directory_path() / ("slapduel-tests-" + std::to_string(::getpid())) /
               (std::string(info->test_suite_name()) + "." + info->name()))
                  .string();
    restart(Folder::Emptied);
  }
  void TearDown() override {
    endRun();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::remove(std::filesystem::path(dataDir).parent_path(), ec);  // once it is empty
  }

  // What a fixture's runs are made with; the data folder is the test's own.
  virtual app::RunOptions runOptions() const {
    app::RunOptions o;
    o.seed = 1234;
    return o;
  }
  // The whole game as the app starts it: every content file checked, every
  // scene registered, the platform's stand-ins installed.
  app::RunOptions wholeGame() const {
    app::RunOptions o = FreshRun::runOptions();
    o.content = true;
    o.scenes = true;
    o.services = platform::Settings{};
    return o;
  }
  // Ends the run under way (if any), then starts a new one on the test's
  // folder: the game started again (Kept), or a new case from nothing (Emptied).
  enum class Folder { Kept, Emptied };
  void restart(Folder folder = Folder::Kept) {
    endRun();
    if (folder == Folder::Emptied) {
      std::filesystem::remove_all(dataDir);
      std::filesystem::create_directories(dataDir);
    }
    app::RunOptions o = runOptions();
    o.dataDir = dataDir;
    run = std::make_unique<app::Run>(o);
    eng = &run->engine();
    started();
  }
  // Called with each new run, for what a fixture adds to it.
  virtual void started() {}
  // Ends the run: the platform's services, then the engine, then the class-level state.
  void endRun() {
    if (run) ending();
    eng = nullptr;
    run.reset();
  }
  // Called before a run ends, for what a fixture added to it.
  virtual void ending() {}

  // Runs frames of 1/60 s until `done` holds (true), at most `seconds` of game time (false).
  bool runUntil(const std::function<bool()>& done, double seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      eng->step();
    }
    return done();
  }
  // The button of the object `name` would take a press now.
  bool pressable(const std::string& name) const {
    engine::GameObject* o = eng->find(name);
    auto* b = o ? o->getComponent<engine::Button>() : nullptr;
    return b && b->canPress();
  }

  std::string dataDir;
  std::unique_ptr<app::Run> run;
  engine::Engine* eng = nullptr;
  engine::LogCapture log;
};
