// Recordings and replays: a headless run recorded through the driver plays
// back to its final state; a replay says when its build, content or final
// state differ; a damaged recording is refused with the line it breaks on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/replay_file.h"
#include "engine/atomic_file.h"
#include "support/fresh_run.h"
#include "support/game_process.h"

namespace fs = std::filesystem;

namespace {

// Records a scripted game, plays it back and edits the recording in between to see which
// differences are reported. record() leaves the recording beside the data folder, rewrite()
// changes it in place and replay() runs the game on whatever it then holds, so the order of these
// calls is the substance of each test. The last two tests leave the game out and exercise the
// reader and writer on text in memory.
class ReplayRun : public FreshRun {
 protected:
  std::string file(const std::string& name) const { return dataDir + "." + name; }
  void TearDown() override {
    for (const char* f : {"script", "out", "err", "replay", "log"}) fs::remove(file(f));
    FreshRun::TearDown();
  }
  GameProcess game(const std::string& options) const { return runGameProcess(options, dataDir); }
  // Level 1 played from the first screen to its win panel by the driver, from an empty data folder.
  GameProcess record() const {
    // A test may record twice. Without an empty folder the second recording would begin with the
    // progress won in the first.
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    std::ostringstream s;
    s << "wait 1\nclick AcceptConsent\nwait 4\nclick PlayBtn\nwait 2\nclick PlayBtn\nwait 3\nclick 1\nwait 8\n";
    // The presses come a second apart whatever the duel is doing, so the script needs no knowledge
    // of whose turn it is.
    for (int i = 0; i < 36; ++i) s << "key space\nwait 1\n";
    s << "wait 3\nstate\n";
    std::ofstream(file("script")) << s.str();
    return game("--headless --seed 77 --data-dir '" + dataDir + "' --record '" + file("replay") + "' --script '" +
                file("script") + "'");
  }
  // Neither seed, script nor data folder is given: the recording carries the seed, the files the
  // game began with and the inputs.
  GameProcess replay() const { return game("--headless --replay '" + file("replay") + "'"); }
  std::string recording() const {
    std::string s;
    engine::readWholeFile(file("replay"), s);
    return s;
  }
  void rewrite(const std::string& from, const std::string& to) const {
    // Every match in the recording is replaced, and $1 in the new text stands for the first group.
    // A pattern that matches nothing leaves the recording as it was.
    const std::string edited = std::regex_replace(recording(), std::regex(from), to);
    std::ofstream(file("replay"), std::ios::trunc) << edited;
  }
};

TEST_F(ReplayRun, ADriverRunPlaysBackToItsFinalState) {
  const GameProcess recorded = record();
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  // The script ends with a state command, so the last line of this kind is the final state. It is
  // kept with its line break, because the replay must print exactly this and nothing else.
  const std::string lastState = recorded.out.substr(recorded.out.rfind("{\"scene\""));
  const GameProcess played = replay();
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(played.out, lastState);
  EXPECT_NE(played.err.find("replay: the recorded final state"), std::string::npos) << played.err;
  EXPECT_EQ(played.err.find("may play back differently"), std::string::npos) << played.err;
  // Both kinds of input, button presses and the space shortcut, must be in the recording,
  // otherwise the equal states would say little about replaying them.
  EXPECT_NE(recording().find("before press"), std::string::npos);
  EXPECT_NE(recording().find("before shortcut space"), std::string::npos);
}

TEST_F(ReplayRun, AnotherBuildOrContentOrEndIsSaidSo) {
  ASSERT_EQ(record().status, 0);
  // Only the description of build and content changes, not the inputs, so the replay warns and
  // still ends with status 0.
  rewrite("\nbuild [^\n]*", "\nbuild 0123456789ab Release GNU 1.0");
  rewrite("\ncontent [0-9a-f]*", "\ncontent 00000000000000000000");
  GameProcess played = replay();
  EXPECT_EQ(played.status, 0) << "the same inputs still reach the same state";
  EXPECT_NE(played.err.find("recorded by build 0123456789ab"), std::string::npos) << played.err;
  EXPECT_NE(played.err.find("recorded with other content"), std::string::npos) << played.err;

  // The recording's end says another opponent health: the replay does not hide it.
  rewrite("\"AiHealth\":(-?[0-9]+)", "\"AiHealth\":4321");
  played = replay();
  // The game reaches its own result and compares it with the altered one. The difference is named
  // by its path in the state, with the recorded value.
  EXPECT_EQ(played.status, 3);
  EXPECT_NE(played.err.find("first at /duel/AiHealth (recorded 4321"), std::string::npos) << played.err;

  // A button that is not there when its press falls due.
  ASSERT_EQ(record().status, 0);
  // The frame numbers are kept through the group, so the presses fall due when they did before but
  // ask for a button that no scene has.
  rewrite("press ([0-9]+) PlayBtn", "press $1 NoSuchButton");
  played = replay();
  EXPECT_EQ(played.status, 3);
  EXPECT_NE(played.err.find("\"NoSuchButton\" could not be pressed"), std::string::npos) << played.err;
}

TEST_F(ReplayRun, ADamagedRecordingIsRefusedAndTheGameStillStarts) {
  ASSERT_EQ(record().status, 0);
  // The final state line is long: cut the recording's last two lines by hand,
  // where a regular expression would recurse through every character.
  std::string cut = recording();
  // The line break before the end line stays, so the file finishes cleanly after its last input
  // and lacks only the end and final lines.
  cut.erase(cut.rfind("\nend ") + 1);
  std::ofstream(file("replay"), std::ios::trunc) << cut;
  // Without the replay the game plays in the player's own data folder.
  setenv("XDG_DATA_HOME", (dataDir + "/home").c_str(), 1);
  const GameProcess played = game("--headless --replay '" + file("replay") + "' --log '" + file("log") + "'");
  // The variable belongs to the whole test process, so it is taken back as soon as the game has
  // run.
  unsetenv("XDG_DATA_HOME");
  // The refusal still shows in the exit status, although the game went on to start a new save.
  EXPECT_EQ(played.status, 2);
  EXPECT_NE(played.err.find("cannot play the replay"), std::string::npos) << played.err;
  EXPECT_NE(played.err.find("stops early"), std::string::npos) << played.err;
  std::string log;
  engine::readWholeFile(file("log"), log);
  EXPECT_NE(log.find("New Game Creation Successful"), std::string::npos) << "the game started all the same";
}

TEST(ReplayFile, DamagedLinesAreNamed) {
  const std::string head = "slapduel replay 1\nbuild b\ncontent c\n";
  struct Case {
    std::string text, error;
  } cases[] = {
      {"hello\n", "line 1: not a Slap Duel recording"},
      {head + "seed x\ninputs\nend 0\nfinal {}\n", "line 4: expected: seed N"},
      {head + "file ../SavedGame.json 00\ninputs\nend 0\nfinal {}\n", "line 4: expected: file NAME HEX"},
      {head + "file SavedGame.json 0g\ninputs\nend 0\nfinal {}\n", "line 4: expected: file NAME HEX"},
      {head + "inputs\n5 before key space\n4 before key space\nend 9\nfinal {}\n", "line 6: frames out of order"},
      {head + "inputs\n5 start jump\nend 9\nfinal {}\n", "line 5: unknown input \"jump\""},
      {head + "inputs\n5 dt -1\nend 9\nfinal {}\n", "line 5: expected: FRAME dt SECONDS"},
      {head + "inputs\n5 before key space\nend 4\nfinal {}\n", "line 6: expected: end FRAME"},
      {head + "inputs\n5 before key space\n", "stops early"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    app::Replay r;
    std::string error;
    // Each case has one fault in an otherwise well-formed recording, apart from the first, which
    // is no recording at all.
    EXPECT_FALSE(app::readReplay(in, r, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(ReplayFile, WhatIsWrittenIsReadBack) {
  app::ReplayStart s;
  s.build = "abc Release";
  s.content = "d1g35t";
  s.seed = 18446744073709551615ULL;
  s.adsFill = 0.25;
  // The length is given because the text holds a zero byte that would end a C string: 12
  // characters of JSON, a line break, the zero and 0xff make 15. File contents must survive
  // whatever bytes they hold.
  s.files["SavedGame.json"] = std::string("{\"Level\": 2}\n\0\xff", 15);
  engine::InputEvent press;
  press.kind = engine::InputEvent::Kind::Press;
  press.frame = 61;
  press.inFrame = true;
  press.object = 17;
  press.name = "Level 2 button";
  engine::InputEvent pause;
  pause.kind = engine::InputEvent::Kind::AppPause;
  pause.frame = 95;
  pause.paused = true;
  std::ostringstream out;
  app::writeReplayStart(out, s);
  app::writeReplayInput(out, press);
  // The sum is not the double nearest to 0.3, so writing it with too few digits would read back as
  // another value.
  app::writeReplayFrameSeconds(out, 91, 0.1 + 0.2);
  app::writeReplayInput(out, pause);
  // The lines are written in rising frame order, 61, 91, 95 and then 120, as the reader refuses
  // frames that go back.
  app::writeReplayEnd(out, 120, "{\"frame\":120}");

  std::istringstream in(out.str());
  app::Replay r;
  std::string error;
  ASSERT_TRUE(app::readReplay(in, r, error)) << error;
  EXPECT_EQ(r.start.build, s.build);
  EXPECT_EQ(r.start.seed, s.seed);
  EXPECT_EQ(r.start.adsFill, 0.25);
  EXPECT_EQ(r.start.files, s.files);
  // Three lines were written between start and end, but the frame length is kept in a map of its
  // own and does not count as an input.
  ASSERT_EQ(r.inputs.size(), 2u);
  EXPECT_EQ(r.inputs[0].name, "Level 2 button");
  EXPECT_TRUE(r.inputs[0].inFrame);
  EXPECT_EQ(r.inputs[0].object, 17u);
  EXPECT_TRUE(r.inputs[1].paused);
  EXPECT_EQ(r.frameSeconds.at(91), 0.1 + 0.2) << "frame lengths are kept to the last bit";
  EXPECT_EQ(r.endFrame, 120u);
  EXPECT_EQ(r.finalState, "{\"frame\":120}");
}

}  // namespace
