// The loaded-once slot every content file lives in: read on first use, kept
// until a test starts over, a broken file logged once per attempt with the
// fallback (or nothing) in its place.
#include "engine/content_slot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content_reader.h"
#include "engine/paths.h"
#include "support/fresh_run.h"

namespace {

namespace fs = std::filesystem;

struct Tally {
  int value = 0;
};

// Accepts whole numbers from 0 to 99; the tests write 100 to get the refusal whose text
// brokenLine() spells out.
bool readTally(const std::string& file, Tally& out, std::string& error) {
  return engine::readContentFile(file, out, error,
                                 [](const engine::JsonAt& root, Tally& t) { t.value = root["value"].integer(0, 99); });
}

int kept = -1;  // what the hook last handed on; -2 after a reset
// Turns a null pointer into -2, so a reset can be told apart from a value handed on and from the
// -1 of program start.
void hook(const Tally* t) { kept = t ? t->value : -2; }

engine::ContentSlot<Tally> withFallback(
    "tally.json", readTally, [] { return Tally{7}; }, hook);
engine::ContentSlot<Tally> withoutFallback("tally.json", readTally, nullptr);

class ContentSlotTest : public FreshRun {
 protected:
  void SetUp() override {
    FreshRun::SetUp();
    content = fs::path(dataDir) / "content";
    fs::create_directories(content);
    engine::Paths::setContentDir(content.string());
  }
  void TearDown() override {
    engine::Paths::setContentDir("");
    FreshRun::TearDown();
  }
  void write(const std::string& text) { std::ofstream(content / "tally.json") << text; }
  std::string brokenLine() const {
    return (content / "tally.json").string() + ": $.value: expected an integer from 0 to 99, found 100";
  }

  fs::path content;
};

TEST_F(ContentSlotTest, ReadsOnFirstUseAndKeepsItUntilTheNextRun) {
  write(R"({"value": 3})");
  ASSERT_NE(withFallback.get(), nullptr);
  EXPECT_EQ(withFallback.get()->value, 3);
  EXPECT_EQ(kept, 3);
  write(R"({"value": 4})");
  EXPECT_EQ(withFallback.get()->value, 3);  // loaded once

  restart();  // a new run reads the file again
  EXPECT_EQ(kept, -2);
  EXPECT_EQ(withFallback.get()->value, 4);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ContentSlotTest, ABrokenFileIsLoggedOnceAndTheFallbackStaysInItsPlace) {
  write(R"({"value": 100})");
  EXPECT_EQ(withFallback.get()->value, 7);
  // Repairing the file changes nothing yet: the slot already holds its fallback, so the second
  // get() neither reads nor logs.
  write(R"({"value": 5})");
  EXPECT_EQ(withFallback.get()->value, 7);
  EXPECT_EQ(log.count(brokenLine()), 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, brokenLine()));
  EXPECT_EQ(kept, -2);  // the fallback is not handed on
}

TEST_F(ContentSlotTest, WithoutAFallbackABrokenFileGivesNothingAndIsTriedAgain) {
  write(R"({"value": 100})");
  EXPECT_EQ(withoutFallback.get(), nullptr);
  // With no fallback nothing is stored, so each get() is a new attempt with its own log line, two
  // in total. That is also why the repaired file below is picked up without a reset.
  EXPECT_EQ(withoutFallback.get(), nullptr);
  EXPECT_EQ(log.count(brokenLine()), 2);
  write(R"({"value": 5})");
  ASSERT_NE(withoutFallback.get(), nullptr);
  EXPECT_EQ(withoutFallback.get()->value, 5);
}

TEST_F(ContentSlotTest, AFailedLoadReportsWithoutLoggingAndKeepsWhatWasThere) {
  withFallback.set(Tally{2});
  EXPECT_EQ(kept, 2);
  write(R"({"value": 100})");
  std::string error;
  // An explicit load() hands its error to the caller in place of the log, and the 2 set before
  // stays readable.
  EXPECT_FALSE(withFallback.load(error));
  EXPECT_EQ(error, brokenLine());
  EXPECT_EQ(withFallback.get()->value, 2);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
