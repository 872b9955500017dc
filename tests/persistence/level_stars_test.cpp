// The stars file: best stars per won level beside the save, raised and never
// lowered, written crash-safe, a damaged file kept aside, and never a part
// of the save record or its digest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/aside_copies.h"
#include "engine/atomic_file.h"
#include "engine/paths.h"
#include "levelplay/level_stars_award.h"
#include "persistence/level_stars.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"
#include "support/fresh_run.h"

namespace fs = std::filesystem;

namespace {

class StarsFile : public FreshRun {
 protected:
  std::string path() const { return (fs::path(dataDir) / LevelStars::fileName()).string(); }
  std::string text(const std::string& file) const {
    std::string s;
    engine::readWholeFile(file, s);
    return s;
  }
};

TEST_F(StarsFile, AReplayRaisesALevelsStarsAndNeverLowersThem) {
  EXPECT_EQ(LevelStars::of(1), 0);
  EXPECT_FALSE(fs::exists(path())) << "nothing is written before a win";
  EXPECT_EQ(LevelStars::award(1, 2), 2);
  EXPECT_EQ(LevelStars::award(1, 1), 2) << "a worse replay keeps the best";
  EXPECT_EQ(LevelStars::award(2, 1), 1);
  restart();
  EXPECT_EQ(LevelStars::of(1), 2);
  EXPECT_EQ(LevelStars::of(2), 1);
  EXPECT_EQ(LevelStars::award(1, 3), 3);
  restart();
  EXPECT_EQ(LevelStars::of(1), 3);
  EXPECT_EQ(text(path()), "{\n    \"1\": 3,\n    \"2\": 1\n}");
}

TEST_F(StarsFile, StarsAreNoPartOfTheSaveOrItsDigest) {
  SaveData::Instance = std::make_unique<SaveData>();
  Velk_SaveLoad::LoadProgress(*eng);
  const std::string save = text((fs::path(dataDir) / "SavedGame.json").string());
  LevelStars::award(1, 3);
  EXPECT_EQ(text((fs::path(dataDir) / "SavedGame.json").string()), save);
  restart();
  SaveData::Instance = std::make_unique<SaveData>();
  Velk_SaveLoad::LoadProgress(*eng);
  EXPECT_FALSE(log.contains("Save file modification detected, Resetting your progress !"));
  EXPECT_EQ(LevelStars::of(1), 3);
}

// Anything but an object of level numbers to 1..3 is kept aside, byte for
// byte, and the stars start again; the next win writes a sound file.
TEST_F(StarsFile, ADamagedFileIsKeptAsideAndTheStarsStartAgain) {
  for (const std::string bad : {"{\"1\": 3", "[1, 2]", "{\"one\": 3}", "{\"1\": 4}", "{\"1\": 0}", "{\"0\": 2}",
                                "{\"1\": \"3\"}", "{\"+1\": 2}", "{\"1\": 2.5}"}) {
    SCOPED_TRACE(bad);
    restart();
    for (const std::string& copy : engine::asideCopies(path())) fs::remove(copy);
    std::ofstream(path(), std::ios::binary) << bad;
    log.clear();
    EXPECT_EQ(LevelStars::of(1), 0);
    bool warned = false;
    for (const auto& l : log.lines())
      warned = warned || (l.level == engine::LogLevel::Warning &&
                          l.text.rfind("The stars file " + path() + " cannot be read as stars (", 0) == 0);
    EXPECT_TRUE(warned);
    const auto copies = engine::asideCopies(path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(text(copies.front()), bad);
    EXPECT_EQ(LevelStars::award(1, 2), 2);
    restart();
    EXPECT_EQ(LevelStars::of(1), 2);
  }
}

TEST(StarsForWin, HealthLeftAndAQuickKnockOutEachEarnAStar) {
  struct Case {
    DuelForStars duel;
    int stars;
  };
  // healthLeft, fullHealth, slaps, opponentHealth, fullPower
  const Case cases[] = {
      {{100, 100, 3, 100, 40}, 3},                              // 3 full slaps were needed: par is 4
      {{50, 100, 4, 100, 40}, 3},                               // exactly half the health, exactly on par
      {{49, 100, 4, 100, 40}, 2},  {{90, 100, 5, 100, 40}, 2},  // over par
      {{10, 100, 9, 100, 40}, 1},  {{1, 100, 2, 100, 40}, 2},   // a close call that was quick
      {{60, 100, 3, 0, 0}, 2},                                  // no opponent figures: no quick star
  };
  for (const Case& c : cases)
    EXPECT_EQ(starsForWin(c.duel), c.stars) << c.duel.healthLeft << " health, " << c.duel.slaps << " slaps";
}

}  // namespace
