// The built game run as a player's machine runs it: a separate process with
// its own data folder, a script and a log file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "engine/atomic_file.h"
#include "engine/data_lock.h"
#include "persistence/save_load.h"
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
  std::string work(const std::string& name) const {
    return (fs::path(dataDir).parent_path() / (fs::path(dataDir).filename().string() + "." + name)).string();
  }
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
    std::ofstream(work("script")) << script;
    const std::string opts = std::regex_replace(options, std::regex("\\{data\\}"), "'" + dataDir + "'");
    fs::remove(work("log"));
    const std::string cmd = std::string("'") + SLAPDUEL_EXE + "' " + opts + " --log '" + work("log") + "' --script '" +
                            work("script") + "' >'" + work("out") + "' 2>'" + work("err") + "'";
    const int raw = std::system(cmd.c_str());
    GameRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read(work("out"));
    r.err = read(work("err"));
    r.log = read(work("log"));
    return r;
  }
  // Every state line the run printed, in order.
  static std::vector<nlohmann::ordered_json> stateLines(const GameRun& r) {
    std::istringstream lines(r.out);
    std::vector<nlohmann::ordered_json> states;
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line[0] == '{') states.push_back(nlohmann::ordered_json::parse(line));
    return states;
  }
  static nlohmann::ordered_json stateLine(const GameRun& r) {
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '{') return nlohmann::ordered_json::parse(line);
    ADD_FAILURE() << "no state line in: " << r.out << r.err;
    return {};
  }
  // The digest as sha256sum computes it over the file's text with the digest emptied.
  std::string digestByAnotherTool(const std::string& text) {
    std::ofstream(work("hashed"), std::ios::binary)
        << std::regex_replace(text, std::regex("\"hashOfSaveData\": \"[0-9a-f]*\""), "\"hashOfSaveData\": \"\"");
    const std::string cmd = "sha256sum '" + work("hashed") + "' >'" + work("out") + "'";
    if (std::system(cmd.c_str()) != 0) return "sha256sum failed";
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
          "Objectives": 0, "SessionStatus": 0, "SessionAd": false, "LevelChosen": false})");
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
  for (const std::string& bad : {std::string("{\n    \"Level\": 1,\n    \"Coi"), std::string(""),
                                 std::string("\x7f"
                                             "ELF garbage"),
                                 std::string("{\"Level\": 2, \"Coins\": \"many\", \"hashOfSaveData\": \"\"}"),
                                 std::string("{\"Level\": 2, \"Coins\": 99999999999, \"hashOfSaveData\": \"\"}")}) {
    SCOPED_TRACE(bad);
    std::ofstream(savePath(), std::ios::binary) << bad;
    const GameRun r = run(kStateScript);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.log.find("WARN Save file modification detected, Resetting your progress !"), std::string::npos);
    EXPECT_EQ(read(savePath() + ".bad"), bad);
    fs::remove(savePath() + ".bad");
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
  const std::vector<Case> cases = {
      {"script runs to its end", "frames 1\n", headless, 0, ""},
      {"unknown command", "frames 1\njump\nstate\n", headless, 3, "unknown command: jump"},
      {"click on a missing button", "click NoSuchButton\n", headless, 3, "NoSuchButton"},
      {"bad number of frames", "frames many\n", headless, 3, "usage: frames N"},
      {"unknown option", "quit\n", headless + " --no-such-option", 2, "no-such-option"},
      {"bad platform", "quit\n", headless + " --platform ios", 2, "ios"},
      {"bad seed", "quit\n", headless + " --seed twelve", 2, "twelve"},
      {"negative seed", "quit\n", headless + " --seed -1", 2, "--seed: expected a whole number"},
      {"not-a-number advert fill", "quit\n", headless + " --ads-fill nan", 2, "--ads-fill: expected a number"},
      {"wait beyond a day", "wait 1e300\nstate\n", headless, 3, "usage: wait SECONDS"},
      {"unknown scene", "quit\n", headless + " --scene Nowhere", 2, "unknown scene: Nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameRun r = run(c.script, c.options);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // A failed command stops the script: no state line after it.
    if (c.status != 0) {
      EXPECT_EQ(r.out.find("{\"scene\""), std::string::npos);
    }
  }
}

// Boosts bought mid-duel, then the app leaves for the background and the
// process ends there: the next start has every coin and boost, and the pause
// menu held the fight until then. The sound switches set on the pause menu's
// settings panel are in effect from the first frame of the next start.
TEST_F(HeadlessRun, LeavingMidDuelAndStartingAgainKeepsBoostsAndSettings) {
  SaveData::Instance = std::make_unique<SaveData>(1, 300, 100, 40, 0, 0, 50, 50);
  Velk_SaveLoad::SaveProgress(*eng);
  SaveData::Instance.reset();
  engine::DataLock::release();  // the game's processes below take the folder

  const GameRun left =
      run("wait 6\nclick heathGetButton\nclick powerGetButton\nkey space\nwait 1\n"
          "background\nstate\nforeground\nclick OpenSettings\nclick ToggleSoundEffects\n"
          "click ToggleMusic\nstate\n",
          "--headless --data-dir {data} --scene GamePlay");
  ASSERT_EQ(left.status, 0) << left.err;
  const std::vector<nlohmann::ordered_json> states = stateLines(left);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["device"]["background"], true);
  EXPECT_EQ(states[0]["timeScale"], 0);
  EXPECT_EQ(states[0]["objects"]["PauseMenu"]["active"], true);
  EXPECT_EQ(states[0]["save"]["Coins"], 200);
  EXPECT_EQ(states[1]["objects"]["SettingsPanel"]["active"], true);
  EXPECT_EQ(states[1]["device"]["sounding"].size(), 0u) << "the duel's music stopped at the press";

  const GameRun again = run(kStateScript, "--headless --data-dir {data} --scene GamePlay");
  ASSERT_EQ(again.status, 0) << again.err;
  const auto s = stateLine(again);
  EXPECT_EQ(s["save"]["Coins"], 200);
  EXPECT_EQ(s["save"]["PlayerHealth"], 125);
  EXPECT_EQ(s["save"]["PlayerPower"], 55);
  EXPECT_EQ(s["save"]["HealthPrice"], 100);
  EXPECT_EQ(s["save"]["PowerPrice"], 100);
  EXPECT_EQ(s["settings"]["Music"], false);
  EXPECT_EQ(s["settings"]["SoundEffects"], false);
  EXPECT_EQ(s["device"]["heard"], 0);
  EXPECT_GT(s["device"]["silenced"].get<int>(), 0) << "the level's music started silent";
}

// The log goes anywhere but into the game's own files.
TEST_F(HeadlessRun, ALogFileNamingTheSaveIsRefusedAndTheSaveKept) {
  ASSERT_EQ(run(kStateScript).status, 0);
  const std::string saved = read(savePath());
  fs::create_directories(fs::path(dataDir) / "sub");
  for (const std::string& logFile : {savePath(), dataDir + "/sub/../SavedGame.json", dataDir + "/prefs.json"}) {
    SCOPED_TRACE(logFile);
    const std::string cmd = std::string("'") + SLAPDUEL_EXE + "' --headless --data-dir '" + dataDir + "' --log '" +
                            logFile + "' --frames 2 2>'" + work("err") + "'";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    EXPECT_NE(read(work("err")).find("is one of the game's data files; choose another"), std::string::npos);
    EXPECT_EQ(read(savePath()), saved);
  }
}

// A pipe under the save's name once held the start for good.
TEST_F(HeadlessRun, APipeUnderTheSaveNameNeverHoldsTheStart) {
  ASSERT_EQ(::mkfifo(savePath().c_str(), 0600), 0);
  const GameRun r = run(kStateScript, "--headless --data-dir {data}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.log.find("cannot be read as progress (it is not a plain file)"), std::string::npos) << r.log;
  EXPECT_EQ(stateLine(r)["save"]["Level"], 1);
  EXPECT_TRUE(fs::is_regular_file(savePath()));
}

// The state line's rects are pixels of the screen the run was given, laid
// out for its shape, and every object a field refers to is in it.
TEST_F(HeadlessRun, TheStateLineShowsWhereEachObjectIsDrawn) {
  struct Case {
    std::string size;
    std::vector<int> prompt;  // ControlImage: the tap prompt at the screen's foot (slimmer on a short screen)
  } cases[] = {{"--width 360 --height 640", {63, 593, 234, 40}}, {"--width 1080 --height 2400", {190, 2220, 700, 140}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const GameRun r = run(kStateScript, "--headless --data-dir {data} --scene GamePlay " + c.size);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto objects = stateLine(r)["objects"];
    EXPECT_EQ(objects["ControlImage"]["rect"], nlohmann::ordered_json(c.prompt));
    const int w = c.size.find("360") != std::string::npos ? 360 : 1080;
    const int h = w == 360 ? 640 : 2400;
    EXPECT_EQ(objects["touchPannel"]["rect"], nlohmann::ordered_json({0, 0, w, h}))
        << "the tap surface covers the screen";
    EXPECT_EQ(objects["gamePannel"]["active"], false) << "listed while the intro hides it";
    ASSERT_TRUE(objects.contains("FX_AudioSource"));
    EXPECT_FALSE(objects["FX_AudioSource"].contains("rect")) << "a sound is not drawn";
  }
}

TEST_F(HeadlessRun, AScriptThatIsAFolderIsAUsageError) {
  fs::create_directories(work("script"));
  const GameRun r = run("");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("cannot read the script " + work("script") + ": it is a folder"), std::string::npos) << r.err;
}

}  // namespace

// The duel's first tip card, opaque, over the HUD and the 3D view: drawn
// with what the card covers left out (as the browser draws), the picture is
// the same to the byte.
TEST_F(HeadlessRun, LeavingOutWhatOpaqueCardsCoverGivesTheSamePicture) {
  const std::string script =
      "wait 1\nclick AcceptConsent\nwait 4\nclick PlayBtn\nwait 2\nclick PlayBtn\nwait 3\nclick 1\nwait 6\n"
      "state\n";
  std::string shots[2];
  for (int hide = 0; hide < 2; ++hide) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const std::string shot = work(hide ? "hidden.png" : "plain.png");
    setenv("SLAPDUEL_HIDE_COVERED", hide ? "1" : "0", 1);
    const GameRun window =
        run(script, "--seed 5 --width 540 --height 960 --data-dir {data} --screenshot '" + shot + "'");
    unsetenv("SLAPDUEL_HIDE_COVERED");
    if (window.status == 1 && window.err.find("No display available") != std::string::npos)
      GTEST_SKIP() << "no offscreen window here: " << window.err;
    ASSERT_EQ(window.status, 0) << window.err;
    ASSERT_EQ(stateLine(window)["objects"]["ShowInstruction_1"]["active"], true) << "the tip card is up";
    shots[hide] = read(shot);
    fs::remove(shot);
  }
  ASSERT_GT(shots[0].size(), 1000u);
  EXPECT_TRUE(shots[0] == shots[1]) << "the picture changed when covered pixels were left out";
}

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

// The data folder is made whole at the start: a relative --data-dir is the
// folder under the working folder, said in full in the log, and a relative
// XDG_DATA_HOME is no base for the data (it is ignored, as for any
// application that keeps to that rule).
TEST_F(HeadlessRun, RelativeDataFoldersAreTakenFromTheWorkingFolderAndLoggedInFull) {
  const fs::path cwd = fs::path(dataDir) / "cwd";
  const fs::path home = fs::path(dataDir) / "home";
  struct Case {
    const char* what;
    std::string env, option;
    fs::path folder;       // where the save must be
    const char* notThere;  // a folder under the working folder that must not appear
  };
  const Case cases[] = {
      {"relative --data-dir", "", "--data-dir rel", cwd / "rel", nullptr},
      {"relative --data-dir with dots", "", "--data-dir ./rel/./", cwd / "rel", nullptr},
      {"relative XDG_DATA_HOME", "XDG_DATA_HOME=xdg", "", home / ".local/share/slapduel", "xdg"},
      {"absolute XDG_DATA_HOME", "XDG_DATA_HOME='" + (home / "xdg").string() + "'", "", home / "xdg/slapduel", nullptr},
  };
  engine::DataLock::release();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fs::remove_all(cwd);
    fs::remove_all(home);
    fs::create_directories(cwd);
    fs::create_directories(home);
    std::ofstream(work("script")) << kStateScript;
    const std::string cmd = "cd '" + cwd.string() + "' && env -u XDG_DATA_HOME HOME='" + home.string() + "' " + k.env +
                            " '" + SLAPDUEL_EXE + "' --headless " + k.option + " --log '" + work("log") +
                            "' --script '" + work("script") + "' >'" + work("out") + "' 2>'" + work("err") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << read(work("err"));
    const std::string save = (k.folder / "SavedGame.json").string();
    EXPECT_TRUE(fs::is_regular_file(save)) << save;
    if (k.notThere) {
      EXPECT_FALSE(fs::exists(cwd / k.notThere));
    }
    const std::string log = read(work("log"));
    EXPECT_NE(log.find("INFO New Game Creation Successful --> " + save + "\n"), std::string::npos) << log;
  }
  fs::remove_all(cwd);
  fs::remove_all(home);
}

// The driver's background a second after a knock-out, well before the end
// panel pays: the win's unlock and coins (or the loss's coins) are in the
// save at once. Coming back and playing on shows the panel with the same
// figures and pays nothing twice, and the next start has them.
TEST_F(HeadlessRun, LeavingJustAfterAKnockOutKeepsTheDuelsCoinsAndUnlock) {
  struct Case {
    const char* what;
    SaveData progress;
    std::string toLeave;  // from the tap that strikes to the background
    int level;            // saved at the leave
    const char* panel;    // the duel's, not up yet at the leave
    const char* card;     // the level's result card that follows it, with its coin rows
  };
  const Case cases[] = {
      {"a win", SaveData(1, 5, 900, 400, 0, 0, 50, 50), "wait 1.5\n", 2, "completePannel", "LevelComplete"},
      {"a loss", SaveData(2, 10, 1, 1, 0, 0, 50, 50), "wait 8.5\n", 2, "failPannel", "LevelFailed"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    SaveData::Instance = std::make_unique<SaveData>(k.progress);
    Velk_SaveLoad::SaveProgress(*eng);
    SaveData::Instance.reset();
    engine::DataLock::release();

    const GameRun played = run("wait 6\nkey space\n" + k.toLeave + "background\nstate\nforeground\nwait 8\nstate\n",
                               "--headless --data-dir {data} --scene GamePlay");
    ASSERT_EQ(played.status, 0) << played.err;
    const std::vector<nlohmann::ordered_json> states = stateLines(played);
    ASSERT_EQ(states.size(), 2u);
    const auto& left = states[0];
    const auto& after = states[1];
    ASSERT_EQ(left["objects"][k.panel]["active"], false) << "left before the panel";
    const int health = left["duel"]["playerHealth"];
    const int payout =
        k.panel == std::string("completePannel") ? health + 50 * k.level + 100 : health + 10 * k.level + 50;
    const int coins = k.progress.Coins + payout;
    EXPECT_EQ(left["save"]["Level"], k.level);
    EXPECT_EQ(left["save"]["Coins"], coins);

    const std::string card = k.card;
    EXPECT_EQ(after["objects"][card]["active"], true);
    EXPECT_EQ(after["objects"][card + "Reward"]["text"], std::to_string(payout));
    EXPECT_EQ(after["objects"][card + "Total"]["text"], std::to_string(coins));
    EXPECT_EQ(after["save"]["Coins"], coins) << "paid once";
    EXPECT_EQ(after["save"]["Level"], k.level);

    const GameRun again = run(kStateScript);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(stateLine(again)["save"]["Coins"], coins);
    EXPECT_EQ(stateLine(again)["save"]["Level"], k.level);
  }
}
