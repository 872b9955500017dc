// The built game driven by a script from the splash screen to the gameplay
// scene, as a player taps through the screens.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/atomic_file.h"
#include "support/fresh_run.h"

namespace fs = std::filesystem;

namespace {

// Runs the game as a separate process on a written script and hands back its exit status, output,
// errors and log. The working files sit beside the data directory, under its name plus a suffix,
// and are removed after each test.
class FlowRun : public FreshRun {
 protected:
  std::string work(const std::string& name) const { return dataDir + "-" + name; }
  void TearDown() override {
    for (const char* f : {"script", "out", "err", "log"}) fs::remove(work(f));
    FreshRun::TearDown();
  }
  struct Result {
    int status = -1;
    std::string out, err, log;
  };
  Result run(const std::string& script, const std::string& options = "") {
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the command reads it.
    std::ofstream(work("script")) << script;
    // Paths are quoted for the shell, while options go in bare so that several can be passed in
    // one string.
    const std::string cmd = std::string("'") + SLAPDUEL_EXE + "' --headless --data-dir '" + dataDir + "' " + options +
                            " --log '" + work("log") + "' --script '" + work("script") + "' >'" + work("out") +
                            "' 2>'" + work("err") + "'";
    const int raw = std::system(cmd.c_str());
    Result r;
    // system returns a wait status, not an exit code; -1 stands for a command that did not exit
    // normally.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    engine::readWholeFile(work("out"), r.out);
    engine::readWholeFile(work("err"), r.err);
    engine::readWholeFile(work("log"), r.log);
    return r;
  }
  // Keeps the output lines that start with a brace, one JSON object a line in the order printed,
  // and skips other text. A broken object throws and fails the test.
  static std::vector<nlohmann::json> states(const Result& r) {
    std::vector<nlohmann::json> out;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '{') out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

TEST_F(FlowRun, ASplashToGamePlayRunThroughEveryScreen) {
  const Result r =
      run("frames 2\n"
          "click AcceptConsent\n"
          "wait 3\n"
          "state\n"  // the main menu
          "click PlayBtn\n"
          "frames 2\n"
          "click NextBtn\n"
          "click PrevBtn\n"
          "click PlayBtn\n"
          "wait 1.5\n"
          "state\n"  // the level selection
          "click 1\n"
          "wait 1.5\n"
          "state\n"
          "quit\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto s = states(r);
  // One object for each of the three state commands, so a script that stopped early fails here
  // before s is indexed.
  ASSERT_EQ(s.size(), 3u) << r.out;
  EXPECT_EQ(s[0]["scene"], "MainMenu");
  EXPECT_EQ(s[1]["scene"], "LevelSelection");
  EXPECT_EQ(s[1]["bridge"]["CurrentPlayer"], 1);
  EXPECT_EQ(s[1]["objects"]["1"]["interactable"], true);
  EXPECT_EQ(s[1]["objects"]["2"]["interactable"], false);  // a new game has reached level 1 only
  EXPECT_EQ(s[2]["scene"], "GamePlay");
  EXPECT_EQ(s[2]["bridge"]["CurrentLevel"], 1);
  EXPECT_EQ(s[2]["bridge"]["SessionStatus"], 1);
  EXPECT_EQ(r.log.find("ERROR"), std::string::npos) << r.log;
}

TEST_F(FlowRun, TheBackKeyOnAndroidOffersTheExitDialogueWhichQuits) {
  const Result r = run("frames 2\nkey escape\nframes 1\nstate\nclick Exit\nframes 5\nstate\n",
                       "--scene MainMenu --platform android");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto s = states(r);
  // The script asks for the state twice, but the click on Exit ends the game before the second, so
  // only one is printed.
  ASSERT_EQ(s.size(), 1u) << "the game goes on after quitting: " << r.out;
  EXPECT_EQ(s[0]["objects"]["ExitDialogue"]["active"], true);
}

}  // namespace
