#pragma once
// A fixture that starts every test as a fresh run of the game: class-level
// state back to its start values, a new engine, an empty data folder, the
// random generator seeded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/static_state.h"

class FreshRun : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::StaticState::resetAll();
    engine::Random::seed(1234);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder per process too: several checkouts may run the suite at once.
    dataDir = (std::filesystem::temp_directory_path() / ("slapduel-tests-" + std::to_string(::getpid())) /
               (std::string(info->test_suite_name()) + "." + info->name()))
                  .string();

    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Paths::setDataDir(dataDir);
    engine::Prefs::reload();
    eng = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    eng.reset();
    engine::StaticState::resetAll();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::remove(std::filesystem::path(dataDir).parent_path(), ec);  // once it is empty
  }

  std::string dataDir;
  std::unique_ptr<engine::Engine> eng;
  engine::LogCapture log;
};
