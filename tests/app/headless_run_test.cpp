// The built game run as a player's machine runs it: a separate process with
// its own data folder, a script and a log file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "engine/atomic_file.h"
#include "support/fresh_run.h"

namespace fs = std::filesystem;

namespace {

// Starts the built game through the shell and judges it by what it leaves behind: exit status,
// output, log and save file. run() writes the script, fills in the options, waits for the process
// and gathers everything into one GameRun; stateLine() then takes the JSON state out of the
// output. The save file stays in the data folder between runs of a test, so a test can change it
// and start the game again. Helper files lie next to that folder, which keeps it to what the game
// and the test itself put there.
struct GameRun {
  int status = -1;
  std::string out, err, log;
};

class HeadlessRun : public FreshRun {
 protected:
  std::string savePath() const { return (fs::path(dataDir) / "SavedGame.json").string(); }
  // The name is built on the data folder's own: for a folder /x/run the log is /x/run.log.
  // Emptying the data folder therefore leaves these files alone.
  std::string work(const std::string& name) const { return (fs::path(dataDir).parent_path() / (fs::path(dataDir).filename().string() + "." + name)).string(); }
  void TearDown() override {
    for (const char* f : {"script", "out", "err", "log", "hashed"}) fs::remove(work(f));
    FreshRun::TearDown();
  }
  static std::string read(const std::string& path) {
    std::string s;
    engine::readWholeFile(path, s);
    return s;
  }
  // Runs the game with the script and extra options; "{data}" stands for the data folder.
  GameRun run(const std::string& script, const std::string& options = "--headless --data-dir {data}") {
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the game opens it.
    std::ofstream(work("script")) << script;
    // The path goes in with its quotes, so callers write {data} bare and a space in the path does
    // no harm.
    const std::string opts = std::regex_replace(options, std::regex("\\{data\\}"), "'" + dataDir + "'");
    // An old log is removed so that a second run in the same test is not judged by the first one's
    // lines.
    fs::remove(work("log"));
    const std::string cmd = std::string("'") + SLAPDUEL_EXE + "' " + opts + " --log '" + work("log") + "' --script '" +
                            work("script") + "' >'" + work("out") + "' 2>'" + work("err") + "'";
    const int raw = std::system(cmd.c_str());
    GameRun r;
    // The raw value is a wait status, not the exit code. A shell that did not exit normally gives
    // -1, which no test expects.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read(work("out"));
    r.err = read(work("err"));
    r.log = read(work("log"));
    return r;
  }
  static nlohmann::ordered_json stateLine(const GameRun& r) {
    std::istringstream in(r.out);
    // Other output may come before the state, so the first line that opens with a brace is taken.
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '{') return nlohmann::ordered_json::parse(line);
    ADD_FAILURE() << "no state line in: " << r.out << r.err;
    return {};
  }
  // The digest as sha256sum computes it over the file's text with the digest emptied.
  std::string digestByAnotherTool(const std::string& text) {
    // The digest cannot cover itself, so the field is emptied before hashing. The pattern relies
    // on the single space after the colon that the game writes.
    std::ofstream(work("hashed"), std::ios::binary)
        << std::regex_replace(text, std::regex("\"hashOfSaveData\": \"[0-9a-f]*\""), "\"hashOfSaveData\": \"\"");
    // The output goes to the same file that run() uses, which is harmless because a GameRun
    // already holds its own copy of the text.
    const std::string cmd = "sha256sum '" + work("hashed") + "' >'" + work("out") + "'";
    if (std::system(cmd.c_str()) != 0) return "sha256sum failed";
    // A SHA-256 digest is 64 hexadecimal digits, and the tool prints it first, before the file's
    // name.
    return read(work("out")).substr(0, 64);
  }
  const std::string kStateScript = "frames 2\nstate\nquit\n";
};

TEST_F(HeadlessRun, AFirstRunCreatesTheSaveFileAndShowsItInTheState) {
  const GameRun r = run(kStateScript);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = read(savePath());
  const auto file = nlohmann::ordered_json::parse(text);
  const std::vector<std::pair<std::string, int>> defaults = {
      {"Level", 1},       {"Coins", 0},      {"PlayerHealth", 100}, {"PlayerPower", 40},
      {"EnemyHealth", 0}, {"EnemyPower", 0}, {"PowerPrice", 50},    {"HealthPrice", 50}};
  std::vector<std::string> keys;
  for (auto& [k, v] : file.items()) keys.push_back(k);
  // Eight values and the digest. The loop below pins the first eight by name and order, which
  // leaves the ninth place to hashOfSaveData.
  ASSERT_EQ(keys.size(), 9u);
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    EXPECT_EQ(keys[i], defaults[i].first);
    EXPECT_EQ(file[defaults[i].first], defaults[i].second);
  }
  const std::string digest = file["hashOfSaveData"];
  EXPECT_TRUE(std::regex_match(digest, std::regex("[0-9a-f]{64}")));
  EXPECT_EQ(digestByAnotherTool(text), digest);
  EXPECT_NE(r.log.find("INFO New Game Creation Successful --> " + savePath() + "\n"), std::string::npos) << r.log;

  const auto state = stateLine(r);
  EXPECT_EQ(state["scene"], "SplashScreen");
  EXPECT_EQ(state["save"], file);
  const auto bridge = nlohmann::ordered_json::parse(
      R"({"Initialized": true, "CurrentLevel": 1, "CurrentPlayer": 1, "GameStatus": null,
          "Objectives": 0, "SessionStatus": 0, "SessionAd": false})");
  EXPECT_EQ(state["bridge"], bridge);
}

TEST_F(HeadlessRun, AnEditedValueResetsTheProgressOnTheNextRunAndReformattingDoesNot) {
  ASSERT_EQ(run(kStateScript).status, 0);
  const std::string original = read(savePath());

  // Reindented, reordered: the same values and digest.
  auto j = nlohmann::ordered_json::parse(original);
  nlohmann::ordered_json reordered;
  // The digest moves from last to first and the indent changes. That the file still loads shows
  // that the game hashes the values it read, not the bytes of the file.
  reordered["hashOfSaveData"] = j["hashOfSaveData"];
  for (auto& [k, v] : j.items())
    if (k != "hashOfSaveData") reordered[k] = v;
  std::ofstream(savePath()) << reordered.dump(2) << "\n";
  GameRun r = run(kStateScript);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log.find("Save file modification detected"), std::string::npos) << r.log;
  EXPECT_NE(r.log.find("INFO Game Load Successful --> " + savePath()), std::string::npos) << r.log;

  // One value changed by hand.
  j["Coins"] = 5000;
  std::ofstream(savePath()) << j.dump(4);
  r = run(kStateScript);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto warning = r.log.find("WARN Save file modification detected, Resetting your progress !\n");
  ASSERT_NE(warning, std::string::npos) << r.log;
  // The search starts at the warning, so the successful load has to be logged after the reset and
  // not before it.
  EXPECT_NE(r.log.find("INFO Game Load Successful --> " + savePath() + "\n", warning), std::string::npos) << r.log;
  // The reset writes the very same bytes as a first run, digest included.
  EXPECT_EQ(read(savePath()), original);
  EXPECT_EQ(stateLine(r)["save"]["Coins"], 0);
}

TEST_F(HeadlessRun, ABrokenSaveFileNeverStopsTheGame) {
  // In turn: a file cut off in the middle of a key, an empty one, one that is not JSON, a text
  // where a number belongs, and a number beyond the 2147483647 that a 32-bit integer holds.
  for (const std::string& bad : {std::string("{\n    \"Level\": 1,\n    \"Coi"), std::string(""),
                                std::string("\x7f" "ELF garbage"),
                                std::string("{\"Level\": 2, \"Coins\": \"many\", \"hashOfSaveData\": \"\"}"),
                                std::string("{\"Level\": 2, \"Coins\": 99999999999, \"hashOfSaveData\": \"\"}")}) {
    SCOPED_TRACE(bad);
    std::ofstream(savePath(), std::ios::binary) << bad;
    const GameRun r = run(kStateScript);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.log.find("WARN Save file modification detected, Resetting your progress !"), std::string::npos);
    // The unreadable file is set aside byte for byte before a new one takes its place.
    EXPECT_EQ(read(savePath() + ".bad"), bad);
    const auto state = stateLine(r);
    EXPECT_EQ(state["save"]["Level"], 1);
    EXPECT_EQ(state["save"]["Coins"], 0);
    EXPECT_EQ(state["bridge"]["Initialized"], true);
  }
}

TEST_F(HeadlessRun, DriverAndCommandLineFailuresHaveTheirExitStatus) {
  struct Case {
    const char* what;
    std::string script, options;
    int status;
    std::string message;  // part of what the game prints on its error stream
  };
  const std::string headless = "--headless --data-dir {data}";
  // 0 is a normal end, 2 a command line the game cannot use, and 3 a script line that failed while
  // the game was running.
  const std::vector<Case> cases = {
      {"script runs to its end", "frames 1\n", headless, 0, ""},
      {"unknown command", "frames 1\njump\nstate\n", headless, 3, "unknown command: jump"},
      {"click on a missing button", "click NoSuchButton\n", headless, 3, "NoSuchButton"},
      {"bad number of frames", "frames many\n", headless, 3, "usage: frames N"},
      {"unknown option", "quit\n", headless + " --no-such-option", 2, "no-such-option"},
      {"bad platform", "quit\n", headless + " --platform ios", 2, "ios"},
      {"bad seed", "quit\n", headless + " --seed twelve", 2, "twelve"},
      {"unknown scene", "quit\n", headless + " --scene Nowhere", 2, "unknown scene: Nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameRun r = run(c.script, c.options);
    EXPECT_EQ(r.status, c.status) << r.err;
    // An empty message is found at position 0, so this check asks nothing of the case that
    // succeeds.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // A failed command stops the script: no state line after it.
    if (c.status != 0) {
      EXPECT_EQ(r.out.find("{\"scene\""), std::string::npos);
    }
  }
}

}  // namespace

TEST_F(HeadlessRun, TheWindowPlaysAScriptExactlyAsHeadlessDoes) {
  // Menus, a fighter, the first level and a few slaps; then the whole state.
  const std::string script =
      "wait 1\nclick AcceptConsent\nwait 4\nclick PlayBtn\nwait 2\nclick PlayBtn\nwait 3\nclick 1\nwait 6\n"
      "key space\nwait 1.5\nkey space\nwait 1.5\nkey space\nwait 2\nstate\n";
  // Both runs get the same seed; the chance in the duel would otherwise tell them apart.
  const GameRun headless = run(script, "--headless --seed 5 --data-dir {data}");
  ASSERT_EQ(headless.status, 0) << headless.err;
  // The first run has left a save file. Without an empty folder the window would start from that
  // progress and the states could differ for that reason alone.
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  const std::string shot = work("png");
  const GameRun window = run(script, "--seed 5 --data-dir {data} --screenshot '" + shot + "'");
  // Only this exact failure skips the test, on machines that cannot open a window. Any other
  // status goes on to the check below and fails.
  if (window.status == 1 && window.err.find("No display available") != std::string::npos)
    GTEST_SKIP() << "no offscreen window here: " << window.err;
  ASSERT_EQ(window.status, 0) << window.err;
  const auto a = stateLine(headless), b = stateLine(window);
  EXPECT_EQ(a["scene"], "GamePlay");
  // Two games that both stood still would also be equal, so the opponent must have lost health
  // first.
  EXPECT_LT(a["duel"]["AiHealth"].get<int>(), a["duel"]["AiTotalHealth"].get<int>()) << "the slaps landed";
  EXPECT_EQ(a, b) << "the same frames, the same game";
  EXPECT_TRUE(fs::file_size(shot) > 1000) << "and the window drew it";
  // The picture is not in TearDown's list, so it is removed here.
  fs::remove(shot);
}
