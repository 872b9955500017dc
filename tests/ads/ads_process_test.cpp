// The game run as its own process: the consent panel in the state line, the
// accept click, and the command-line switches that make every advert fail.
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

// Starts the game's executable through the shell and judges it by what it leaves behind: the exit
// status, the JSON state lines on its output and its log file. run() writes the script, waits for
// the process to end and then refills states and logText, so a test must read them before its next
// run. Two runs in one test share the data folder, and so the second finds what the first has
// saved.
class AdsProcess : public FreshRun {
 protected:
  // The work files lie beside the data folder, not in it, so TearDown removes them by name.
  std::string work(const std::string& name) const { return dataDir + "." + name; }
  void TearDown() override {
    for (const char* f : {"script", "out", "log"}) fs::remove(work(f));
    FreshRun::TearDown();
  }
  // Runs the game; answers the exit status and fills the state lines and the log.
  int run(const std::string& script, const std::string& options) {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(work("script")) << script;
    const std::string cmd = std::string("'") + SLAPDUEL_EXE + "' --headless --data-dir '" + dataDir + "' " + options +
                            " --log '" + work("log") + "' --script '" + work("script") + "' >'" + work("out") +
                            "' 2>/dev/null";
    const int raw = std::system(cmd.c_str());
    std::string out;
    engine::readWholeFile(work("out"), out);
    engine::readWholeFile(work("log"), logText);
    std::istringstream in(out);
    states.clear();
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '{') states.push_back(nlohmann::json::parse(line));
    // -1 stands for anything but a normal exit and cannot be mistaken for a status of the game.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::vector<nlohmann::json> states;
  std::string logText;
};

TEST_F(AdsProcess, WithoutFillTheConsentedGameLogsFailuresAndGoesOn) {
  // The load fails after 0.2 seconds, well within the one second between the click and the second
  // state.
  const int status =
      run("frames 2\nstate\nclick AcceptConsent\nwait 1\nstate\nquit\n", "--ads-fill 0 --ads-latency 0.2");
  ASSERT_EQ(status, 0);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["ads"]["consentPanel"], true);
  EXPECT_EQ(states[0]["timeScale"], 0);
  EXPECT_EQ(states[0]["objects"]["AcceptConsent"]["active"], true);
  EXPECT_EQ(states[1]["ads"]["consentPanel"], false);
  EXPECT_EQ(states[1]["timeScale"], 1);
  EXPECT_EQ(states[1]["ads"]["sdk"]["initialized"], true);
  EXPECT_TRUE(states[1]["ads"]["sdk"]["loaded"]["rewardedVideo"].empty());
  EXPECT_NE(logText.find("INFO OnInterstitialFailedEvent No fill slapduel-android-interstitial\n"), std::string::npos)
      << logText;
  EXPECT_NE(logText.find("INFO OnRewardedVideoFailed slapduel-android-rewarded\n"), std::string::npos) << logText;
}

TEST_F(AdsProcess, AcceptanceIsRememberedByTheNextRun) {
  ASSERT_EQ(run("frames 2\nclick AcceptConsent\nframes 2\nquit\n", ""), 0);
  ASSERT_EQ(run("frames 2\nstate\nquit\n", ""), 0);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["ads"]["consentPanel"], false);
  EXPECT_EQ(states[0]["ads"]["sdk"]["started"], true);
}

}  // namespace
