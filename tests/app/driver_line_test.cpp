// Script lines and command-line numbers the game cannot carry out are refused
// with a message, never rounded, clamped or run for ever; and the driver's
// messages stay short and name where the game stands.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/driver_line.h"
#include "app/options.h"
#include "app/run.h"
#include "support/fresh_run.h"

namespace {

using Kind = app::DriverLine::Kind;

// Checks how driver lines are parsed, what the driver says when a command fails, and which numbers
// the command line accepts. parseDriverLine() needs no engine: it turns a line into a kind with
// its frames, name or words, or into Bad with a usage text. The driver tests run lines on a live
// engine and read the error stream after each failure. parseOptions() returns no value when the
// game may go on, and an exit status when it must stop.
TEST(DriverLine, NumbersOfWaitAndFrames) {
  struct Case {
    const char* line;
    Kind kind;
    std::uint64_t frames;
  };
  // Seconds become frames at 60 a second: 1.5 gives 90 and 2e1 gives 1200. The longest wait, 86400
  // seconds, gives 5184000 frames, which is also the limit of the frames command.
  // 18446744073709551616 is 2 to the power of 64, one more than a 64-bit count can hold.
  const Case cases[] = {
      {"wait 1.5", Kind::Frames, 90},
      {"wait 0", Kind::Frames, 0},
      {"wait 2e1", Kind::Frames, 1200},
      {"wait 86400", Kind::Frames, 5184000},
      {"frames 3", Kind::Frames, 3},
      {"frames 5184000", Kind::Frames, 5184000},
      {"wait 86400.1", Kind::Bad, 0},
      {"wait 1e9", Kind::Bad, 0},    // would run for weeks
      {"wait 1e300", Kind::Bad, 0},  // would overflow to no frames at all
      {"wait -1", Kind::Bad, 0},
      {"wait nan", Kind::Bad, 0},
      {"wait inf", Kind::Bad, 0},
      {"wait 0x10", Kind::Bad, 0},
      {"wait 1 2", Kind::Bad, 0},
      {"wait", Kind::Bad, 0},
      {"frames 2.5", Kind::Bad, 0},
      {"frames 1e19", Kind::Bad, 0},
      {"frames 18446744073709551616", Kind::Bad, 0},
      {"frames 5184001", Kind::Bad, 0},
      {"frames -1", Kind::Bad, 0},
      {"frames +3", Kind::Bad, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const app::DriverLine d = app::parseDriverLine(c.line);
    EXPECT_EQ(d.kind, c.kind) << d.error;
    // Holds for refused lines too: they must leave the count at 0.
    EXPECT_EQ(d.frames, c.frames);
    if (c.kind == Kind::Bad) {
      EXPECT_EQ(d.error.rfind("usage: ", 0), 0u) << d.error;
    }
  }
  // The message quotes the number as it was typed, not as it was read, and names the range that is
  // allowed.
  EXPECT_EQ(app::parseDriverLine("wait 1e300").error,
            "usage: wait SECONDS (a number from 0 to 86400), found \"1e300\"");
  EXPECT_EQ(app::parseDriverLine("frames 2.5").error,
            "usage: frames N (a whole number from 0 to 5184000), found \"2.5\"");
}

TEST(DriverLine, OtherCommandsAndEchoedInput) {
  EXPECT_EQ(app::parseDriverLine("   # a comment").kind, Kind::Empty);
  EXPECT_EQ(app::parseDriverLine("").kind, Kind::Empty);
  // Blanks at the ends, and the carriage return of a line with Windows line ends, are cut off.
  // Blanks inside the name stay, because they are part of it.
  const app::DriverLine click = app::parseDriverLine("  click  Level 2 card \r");
  EXPECT_EQ(click.kind, Kind::Click);
  EXPECT_EQ(click.name, "Level 2 card");
  EXPECT_EQ(app::parseDriverLine("click").kind, Kind::Bad);
  EXPECT_EQ(app::parseDriverLine("key space").name, "space");
  EXPECT_EQ(app::parseDriverLine("key enter").kind, Kind::Bad);
  // The command itself is the first of the words.
  EXPECT_EQ(app::parseDriverLine("push token abc").words, (std::vector<std::string>{"push", "token", "abc"}));

  EXPECT_EQ(app::shownInMessage("jump"), "jump");
  // Long input is cut after 40 characters and gets three dots.
  EXPECT_EQ(app::shownInMessage(std::string(100, 'x')), std::string(40, 'x') + "...");
  // The escape and delete characters turn into question marks, so echoed input cannot steer the
  // terminal. The printable rest of the sequence stays.
  EXPECT_EQ(app::shownInMessage("a\x1b[2Jb\x7f"), "a?[2Jb?");
}

using DriverMessages = FreshRun;

TEST_F(DriverMessages, UnknownCommandsAndEarlyClicksSayWhatIsWrongInOneShortLine) {
  // The scene is built empty, so a click finds no button even once the scene is loaded.
  eng->registerScene("MainMenu", [](engine::Engine&) {});
  eng->loadScene("MainMenu");
  // this-> is needed because the new local is already in scope in its own initializer and hides
  // the member of the same name.
  app::Run& run = *this->run;
  std::ostringstream out, err;
  EXPECT_EQ(run.driver.runLine(*eng, "click PlayBtn", out, err), app::DriverResult::Failed);
  EXPECT_EQ(err.str(),
            "click: no button named \"PlayBtn\": no scene is loaded yet (MainMenu loads on the first frame; "
            "\"frames 1\" runs it)\n");
  // Empties the stream; otherwise the next comparison would see the earlier message as well.
  err.str("");
  EXPECT_EQ(run.driver.runLine(*eng, "frames 1", out, err), app::DriverResult::Continue);
  EXPECT_EQ(run.driver.runLine(*eng, "click PlayBtn", out, err), app::DriverResult::Failed);
  EXPECT_EQ(err.str(), "click: no button named \"PlayBtn\" in scene MainMenu\n");
  err.str("");
  EXPECT_EQ(run.driver.runLine(*eng, std::string(100000, 'z'), out, err), app::DriverResult::Failed);
  EXPECT_LT(err.str().size(), 200u);
  EXPECT_EQ(err.str().rfind("unknown command: zzz", 0), 0u) << err.str();
  // Just the "frames 1" line has moved the engine; the failed commands ran no frame.
  EXPECT_EQ(eng->frameCount(), 1u);
}

// Options whose numbers the game cannot use are usage errors (status 2), not
// silently clamped or passed through as NaN.
TEST(CommandLine, NumbersOutOfTheirRangeAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  // The largest seed is 2 to the power of 64 minus 1, and one more is refused. "nan" needs a case
  // of its own because it compares false with both ends of a range.
  const Case cases[] = {
      {{"--seed", "0"}, true},           {{"--seed", "18446744073709551615"}, true},
      {{"--seed", "-1"}, false},         {{"--seed", "18446744073709551616"}, false},
      {{"--seed", "1.5"}, false},        {{"--seed", "twelve"}, false},
      {{"--ads-fill", "0.25"}, true},    {{"--ads-fill", "nan"}, false},
      {{"--ads-fill", "1.5"}, false},    {{"--ads-latency", "2"}, true},
      {{"--ads-latency", "nan"}, false}, {{"--ads-latency", "inf"}, false},
      {{"--ads-latency", "-1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    std::vector<std::string> words = {"slapduel", "--headless"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must not change from here until the
    // options are parsed.
    for (auto& w : words) argv.push_back(w.data());
    app::Options o;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const std::optional<int> stop = app::parseOptions(static_cast<int>(argv.size()), argv.data(), o);
    // The two streams are joined, so the check below does not depend on which of them carries the
    // message.
    const std::string said = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    if (c.ok) {
      EXPECT_FALSE(stop) << said;
    } else {
      EXPECT_EQ(stop, std::optional<int>(2));
      EXPECT_NE(said.find(c.args[0] + ": expected"), std::string::npos) << said;
    }
  }
  app::Options o;
  std::string seed = "--seed", value = "18446744073709551615", name = "slapduel";
  char* argv[] = {name.data(), seed.data(), value.data()};
  ASSERT_FALSE(app::parseOptions(3, argv, o));
  // Read by way of a double, this seed would be rounded up to 2 to the power of 64, so the exact
  // value shows that it is parsed as an integer.
  EXPECT_EQ(o.seed, std::optional<unsigned long long>(18446744073709551615ull));
}

}  // namespace
