// The levels content: the bundled file holds six playable levels; a broken
// copy is refused with one line naming the file, the JSON path and what was
// expected, the game stops with status 2 before any scene, and the gameplay
// scene built from the real content carries the named controls.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/level_state.h"
#include "duel/player_controller.h"
#include "engine/atomic_file.h"
#include "engine/paths.h"
#include "scenes/content/level_content.h"
#include "scenes/scenes.h"
#include "support/level_fixture.h"

namespace leveltest {
namespace {

namespace fs = std::filesystem;
using scenes::LevelContent;
using Json = nlohmann::ordered_json;

// Built from the source directory, so the tests find the file whatever the working directory is.
const std::string kBundled = std::string(SLAPDUEL_SOURCE_DIR) + "/content/levels.json";

// Each call parses the file again, which lets a case change its document freely.
Json bundledJson() {
  std::ifstream in(kBundled);
  return Json::parse(in);
}

// Adds to the level fixture a way to put altered content under the test's own data directory, in a
// folder that can also serve as the content directory.
class LevelContentTest : public LevelTest {
 protected:
  // Returns the full path, which the reader is expected to repeat in its errors. Writing the same
  // name again replaces the earlier copy, and the stream is closed before the return.
  std::string writeCopy(const std::string& text, const std::string& name = "levels.json") {
    const fs::path dir = fs::path(dataDir) / "content";
    fs::create_directories(dir);
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
};

TEST_F(LevelContentTest, BundledLevelsAreSixPlayableLevels) {
  LevelContent c;
  std::string error;
  ASSERT_TRUE(scenes::readLevelContent(kBundled, c, error)) << error;
  ASSERT_EQ(c.Levels.size(), 6u);
  EXPECT_EQ(c.PlayableLevels, 6);
  ASSERT_FALSE(c.States.empty());
  EXPECT_FALSE(c.States[0].Reason.empty());
  // Each flag is gathered with |= over all levels, so one level with the feature is enough.
  bool ninetySeconds = false, brackets = false, spinning = false;
  std::set<std::string> floors;
  for (const scenes::LevelDef& l : c.Levels) {
    SCOPED_TRACE(l.title);
    // Minutes and seconds count together: 1 min 30 s gives 60 * 1 + 30 = 90, and so would 0 min 90
    // s.
    ninetySeconds |= l.isTimeBased && 60 * l.Minutes + l.Seconds == 90;
    brackets |= l.GiveReward && !l.RewardLevels.empty();
    // Must hold before the next line takes the first piece of the environment.
    ASSERT_FALSE(l.environment.empty());
    floors.insert(l.environment[0].color.toHex());
    for (auto& s : l.environment) spinning |= s.spinSpeed != 0;
    ASSERT_FALSE(l.Objectives.empty());
    for (auto& task : l.Objectives) EXPECT_FALSE(task.Instruction.empty());
    // An index equal to the number of fighters is already out of range. The reader accepts such an
    // index, as a later test shows, so the bundled data is checked for it here.
    EXPECT_LT(l.PrimaryPlayer.PlayerIndex, int(c.Players.size()));
  }
  EXPECT_TRUE(ninetySeconds);
  EXPECT_TRUE(brackets);
  EXPECT_TRUE(spinning);
  // The set drops duplicates, so six entries mean that no two levels share the colour of their
  // first environment piece.
  EXPECT_EQ(floors.size(), 6u);  // every level looks its own
}

TEST_F(LevelContentTest, BrokenFilesNameTheFileThePathAndWhatWasExpected) {
  struct Case {
    const char* what;
    // Null stands for the case that writes unfinished JSON instead of an edited document.
    std::function<void(Json&)> breakIt;
    const char* expected;
  };
  // The time limits keep the sum small: at most 60 * 1440 + 86400 = 172800 seconds, which fits an
  // int, while 60 * 2147483647 does not. 1e10 is a whole number but too large for a 32-bit int, so
  // it must be refused, not cut down. The list with too many levels is padded with nulls to 1001
  // entries; the expected message is about the count, so the count has to be checked before the
  // entries.
  const Case cases[] = {
      {"wrong type", [](Json& j) { j["Levels"][1]["Minutes"] = "ninety"; },
       "$.Levels[1].Minutes: expected an integer from -1440 to 1440, found the text \"ninety\""},
      {"missing member", [](Json& j) { j["Levels"][0].erase("Objectives"); },
       "$.Levels[0].Objectives: expected a member \"Objectives\", found none"},
      {"fighter index that no integer holds", [](Json& j) { j["Levels"][2]["PrimaryPlayer"]["PlayerIndex"] = 1e10; },
       "$.Levels[2].PrimaryPlayer.PlayerIndex: expected an integer"},
      {"bad colour", [](Json& j) { j["Levels"][0]["environment"][0]["color"] = "green"; },
       "$.Levels[0].environment[0].color: expected a colour"},
      {"unknown scene", [](Json& j) { j["NextScene"] = "Shop"; }, "$.NextScene: expected one of \"SplashScreen\""},
      {"bracket upside down", [](Json& j) { j["Levels"][3]["RewardLevels"][0]["MaxTime"] = 10; },
       "$.Levels[3].RewardLevels[0].MaxTime: expected an integer from 60 to 100, found 10"},
      {"unknown task goal", [](Json& j) { j["Levels"][2]["Objectives"][0]["Goal"] = "Dance"; },
       "$.Levels[2].Objectives[0].Goal: expected one of \"KnockOut\""},
      {"tutorial task without a tutorial", [](Json& j) { j["Levels"][0]["Tutorial"] = Json::array(); },
       "$.Levels[0].Tutorial: expected the messages of the tutorial that a task waits for"},
      {"two fighters on one object", [](Json& j) { j["Players"][2]["PlayerObject"] = "RockyFighter"; },
       "$.Players[2].PlayerObject: expected an object no other fighter uses"},
      // 60 * Minutes + Seconds must not overflow.
      {"minutes beyond a day", [](Json& j) { j["Levels"][1]["Minutes"] = 2147483647; },
       "$.Levels[1].Minutes: expected an integer from -1440 to 1440, found 2147483647"},
      {"seconds beyond a day", [](Json& j) { j["Levels"][1]["Seconds"] = 86401; },
       "$.Levels[1].Seconds: expected an integer from -86400 to 86400, found 86401"},
      {"seconds beyond a day back", [](Json& j) { j["Levels"][1]["Seconds"] = -86401; },
       "$.Levels[1].Seconds: expected an integer from -86400 to 86400, found -86401"},
      {"more levels than can be shown",
       [](Json& j) {
         while (j["Levels"].size() <= 1000) j["Levels"].push_back(nullptr);
       },
       "$.Levels: expected at most 1000 levels"},
      {"not JSON", nullptr, "$: expected valid JSON, found a parse error at line"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Cut off in the middle of an array; this text is written as it stands when the case has no
    // edit.
    std::string text = "{ \"Levels\": [";
    if (k.breakIt) {
      Json j = bundledJson();
      k.breakIt(j);
      text = j.dump(2);
    }
    const std::string file = writeCopy(text);
    LevelContent out;
    // A marker that a refused read must leave in place.
    out.file = "untouched";
    std::string error;
    EXPECT_FALSE(scenes::readLevelContent(file, out, error));
    // Three checks on the form of the error: it starts with the file, contains the expected path
    // and text, and has no line break. The expected text may be just the beginning of a longer
    // list or range.
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(k.expected), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(out.file, "untouched");  // nothing half-read
  }
  std::string error;
  LevelContent out;
  // The suffix is added to the returned path, so other.json and its folder exist but the file
  // asked for does not. That separates a file that cannot be opened from one with bad contents.
  EXPECT_FALSE(scenes::readLevelContent(writeCopy("", "other.json") + ".missing", out, error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

// What the level set-up has its own words for is no reason to refuse the
// file: the gameplay scene is built, the set-up writes its line, and the
// level plays on.
TEST_F(LevelContentTest, ProblemsTheSetUpReportsAreReadAndPlayedThrough) {
  // One change to the bundled levels that the reader must accept, with the error lines and the
  // timer that playing the chosen level must then give.
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    int level;  // saved and chosen
    // The complete list of error lines in the order they are logged; an empty list demands that
    // there are none.
    std::vector<std::string> errors;
    const char* timer;  // the countdown after 5 s of play; null: no countdown
  };
  // These cases fix the border between reader and set-up: a fighter index outside the list, an
  // empty fighter list and a negative time all pass the reader. Moving one of these checks into
  // the reader would stop the game from starting where it now logs a line and plays on.
  const Case cases[] = {
      {"no fighters",
       [](Json& j) { j["Players"] = Json::array(); },
       1,
       {"No Players have been assigned in the inspector !"},
       nullptr},
      {"primary fighter out of range",
       [](Json& j) { j["Levels"][0]["PrimaryPlayer"]["PlayerIndex"] = 5; },
       1,
       {"Player at Index->5 has not been assigned in the inspector !"},
       nullptr},
      {"secondary fighters out of range",
       [](Json& j) {
         // The indices lie just outside both ends of the list of three fighters, and each must get
         // its own error line.
         j["Levels"][1]["SecondaryPlayers"][0]["PlayerIndex"] = -1;
         j["Levels"][1]["SecondaryPlayers"][1]["PlayerIndex"] = 3;
       },
       2,
       {"Player at Index->-1 has not been assigned in the inspector !",
        "Player at Index->3 has not been assigned in the inspector !"},
       "01:24"},
      {"secondary fighters ignored when their spawns are off",
       [](Json& j) {
         // Index 99 is as invalid as those in the case before, but with the spawns off it must not
         // be looked up, so no error is expected.
         j["Levels"][1]["EnableSecondarySpawns"] = false;
         j["Levels"][1]["SecondaryPlayers"][0]["PlayerIndex"] = 99;
       },
       2,
       {},
       "01:24"},
      // The countdown stands at a negative time and never runs out.
      {"negative time",
       [](Json& j) {
         // Both parts are negative, -90 s in all, and the text shows a sign on each. After five
         // seconds it still reads the starting value.
         j["Levels"][1]["Minutes"] = -1;
         j["Levels"][1]["Seconds"] = -30;
       },
       2,
       {},
       "-01:-30"},
      {"negative seconds taken from the minutes",
       [](Json& j) {
         // 60 * 1 - 30 leaves 30 s. After 5 s the text reads 00:24, not 00:25, just as the 90 s
         // level reads 01:24 at that point: the shown value is one second below the plain
         // difference.
         j["Levels"][1]["Minutes"] = 1;
         j["Levels"][1]["Seconds"] = -30;
       },
       2,
       {},
       "00:24"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    Json j = bundledJson();
    k.change(j);
    LevelContent content;
    std::string error;
    ASSERT_TRUE(scenes::readLevelContent(writeCopy(j.dump(2)), content, error)) << error;
    // The content has to be installed before the scenes are registered and GamePlay is loaded, so
    // that the scene is built from the changed levels. It is moved from here and not used again.
    scenes::setLevelContent(std::move(content));
    scenes::registerAll(*eng);
    prepare(k.level, k.level);
    // Clears what was logged while preparing, so the comparison below covers only the scene load
    // and the five seconds of play.
    log.clear();
    eng->loadScene("GamePlay");
    eng->runFor(5);
    std::vector<std::string> errors;
    for (const auto& line : log.lines())
      if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    // Compares whole lists, so an extra, missing or reordered error line fails the case.
    EXPECT_EQ(errors, k.errors);
    const Velk_GameController& c = controller();
    EXPECT_TRUE(c.levelReady());
    EXPECT_TRUE(shown("touchPannel")) << "the duel is on";
    if (k.timer) {
      EXPECT_EQ(timerText(), k.timer);
    }
    // No status means that the level is neither won nor lost. For the negative time this shows
    // that being below zero does not count as time run out.
    EXPECT_FALSE(GameManager::Instance().GameStatus.has_value());
  }
}

TEST_F(LevelContentTest, FailedLoadKeepsTheContentThatWasLoaded) {
  // First a good load from the bundled folder, so that there is content the failed load could
  // damage.
  engine::Paths::setContentDir(fs::path(kBundled).parent_path().string());
  std::string error;
  ASSERT_TRUE(scenes::loadLevelContent(error)) << error;
  // Valid JSON without a single member: the load fails on the contents, not on the syntax.
  const std::string broken = writeCopy("{}");
  engine::Paths::setContentDir(fs::path(broken).parent_path().string());
  EXPECT_FALSE(scenes::loadLevelContent(error));
  // levelContent() returns a pointer that the next line follows, so a null has to end the test
  // here.
  ASSERT_NE(scenes::levelContent(), nullptr);
  EXPECT_EQ(scenes::levelContent()->Levels.size(), 6u);
  // The content directory is set through a static call and is not tied to this test's objects, so
  // the temporary folder is replaced before the test ends.
  engine::Paths::setContentDir("");
}

// Runs the real executable as a separate process, because the exit status, the error stream and
// the log file can only be seen together from outside.
TEST_F(LevelContentTest, GameStopsWithStatusTwoOnABrokenLevelsFile) {
  const fs::path content = fs::path(dataDir) / "content-copy";
  // The whole content folder is copied, so levels.json is the only file that differs and the stop
  // can be put down to it.
  fs::copy(fs::path(SLAPDUEL_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  Json j = bundledJson();
  j["Levels"][1]["Minutes"] = "ninety";
  std::ofstream(content / "levels.json") << j.dump(2);
  const fs::path data = fs::path(dataDir) / "data";
  const fs::path err = fs::path(dataDir) / "err.txt";
  const fs::path logFile = fs::path(dataDir) / "game.log";
  // The word quit is piped in as the script, so a game that did start would have its input end
  // instead of waiting for more. The paths stand in single quotes so that the shell keeps spaces
  // in them. Standard output is dropped and the error stream goes to a file.
  const std::string cmd = std::string("echo quit | '") + SLAPDUEL_EXE + "' --headless --data-dir '" + data.string() +
                          "' --content '" + content.string() + "' --log '" + logFile.string() +
                          "' --script - >/dev/null 2>'" + err.string() + "'";
  // On POSIX, system() returns a wait status, not the exit code; WIFEXITED must hold before
  // WEXITSTATUS means anything.
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 2);
  const std::string message =
      (content / "levels.json").string() +
      ": $.Levels[1].Minutes: expected an integer from -1440 to 1440, found the text \"ninety\"";
  std::string logText, errText;
  engine::readWholeFile(logFile.string(), logText);
  engine::readWholeFile(err.string(), errText);
  // The log must be exactly this one line, while the error stream need only contain the message.
  EXPECT_EQ(logText, "ERROR " + message + "\n");
  EXPECT_NE(errText.find(message), std::string::npos) << errText;
  EXPECT_FALSE(fs::exists(data / "SavedGame.json"));  // no scene ever started
}

// Walks one session of level 2 in order: build the scene, check its named objects, pause and
// resume, read the exported state, lose and retry. The later steps depend on the earlier ones, so
// the order matters.
TEST_F(LevelContentTest, GameplaySceneFromTheRealContent) {
  scenes::registerAll(*eng);
  prepare(/*saved*/ 2, /*bridge*/ 2);
  eng->loadScene("GamePlay");
  eng->step();
  engine::GameObject* holder = eng->findWithTag("GameController");
  ASSERT_NE(holder, nullptr);
  Velk_GameController& c = *holder->getComponent<Velk_GameController>();
  EXPECT_EQ(c.Levels.size(), 6u);
  EXPECT_TRUE(c.levelReady());
  EXPECT_EQ(timerText(), "01:29");  // level 2 runs a 90 s countdown
  EXPECT_TRUE(shown("Timer"));
  EXPECT_TRUE(shown("StartCamera"));
  EXPECT_EQ(c.Game_Elements.InstructionText->text, "Win before the tide comes in: 1 min 30 s!");
  // The level's own object is checked only after a second step, and by then the objects and spawn
  // points of the other five levels must be gone from the lookup.
  eng->step();
  EXPECT_TRUE(shown("LevelObject_2"));
  for (int other : {1, 3, 4, 5, 6}) {
    EXPECT_EQ(obj("LevelObject_" + n(other)), nullptr);
    EXPECT_EQ(obj("SpawnPoint_" + n(other)), nullptr);
  }
  for (const char* name : {"SFXController", "FX_AudioSource", "BGMusic", "CountDown", "Timer_txt", "InstructionText",
                           "LevelComplete", "FinalComplete", "LevelFailed", "ReasonObject", "GameOverLogo",
                           "GameOverText", "GameExit", "PauseMenu", "HelpScreen", "LoadingScreen"})
    EXPECT_NE(obj(name), nullptr) << name;
  // A missing object yields null instead of being dereferenced, so the failure is reported under
  // the button's name and the loop goes on.
  for (const char* button : {"RetryLevel", "MainMenu", "PauseGame", "ResumeGame", "CompleteRetryLevel",
                             "CompleteMainMenu", "FinalMainMenu", "PauseRetryLevel", "PauseMainMenu",
                             "GameExitMainMenu", "GameExitStay", "OpenGameExit", "OpenHelp", "CloseHelp"})
    EXPECT_NE(obj(button) ? obj(button)->getComponent<engine::Button>() : nullptr, nullptr) << button;
  // The next-level and reset buttons: the duel's win panel's, or else the level dialogs' own.
  ASSERT_NE(c.NextButton, nullptr);
  ASSERT_NE(c.ReSetButton, nullptr);
  EXPECT_NE(c.NextButton->getComponent<engine::Button>(), nullptr);
  EXPECT_NE(c.ReSetButton->getComponent<engine::Button>(), nullptr);
  // Either arrangement passes: the controller's button is the object called NextButton, or the
  // scene has a NextLevel object. The reset button below follows the same pattern.
  EXPECT_TRUE(c.NextButton == obj("NextButton") || obj("NextLevel"));
  EXPECT_TRUE(c.ReSetButton == obj("ReSetButton") || obj("ResetLevels"));
  EXPECT_EQ(c.touchPannel, obj("touchPannel"));
  ASSERT_NE(c.playerFighter(), nullptr);  // the duel's fighter, for the boosts
  // Compares addresses: the controller's fighter and its main player object must be one and the
  // same object, not two alike.
  EXPECT_EQ(&c.playerFighter()->gameObject(), c.playerMain());
  // Objects are found by their names: the level frame and the duel stage share none.
  std::set<std::string> names;
  // Objects without a name, and those already being destroyed, are left out. For the rest, insert
  // reports false in second when the name was there before, which means a lookup by that name
  // would be ambiguous.
  for (auto& o : eng->objects())
    if (!o->name.empty() && !o->destroying()) {
      EXPECT_TRUE(names.insert(o->name).second) << o->name;
    }

  // Does not check for null, so use it only for buttons that the list above has already looked up.
  auto press = [&](const char* name) { return obj(name)->getComponent<engine::Button>()->press(); };
  ASSERT_TRUE(press("PauseGame"));
  EXPECT_TRUE(shown("PauseMenu"));
  // A time scale of 0 is what holds the game while paused. No step is taken between press and
  // check, so the button has to act at once.
  EXPECT_EQ(eng->timeScale, 0.0f);
  ASSERT_TRUE(press("ResumeGame"));
  EXPECT_FALSE(shown("PauseMenu"));
  EXPECT_EQ(eng->timeScale, 1.0f);

  // The time still reads 01:29, because only two steps have run since the load and none during the
  // pause.
  const Json state = app::levelState(*eng);
  EXPECT_EQ(state["currentLevel"], 2);
  EXPECT_EQ(state["time"], "01:29");
  EXPECT_EQ(state["ObjectivesLeft"], 1);
  EXPECT_EQ(state["FinishCount"], 1);

  // A lost level offers the retry, which reloads behind the loading screen.
  GameManager::Instance().GameLoose(*eng, 0);
  // The failure screen is looked for only after 1.1 s of game time, and the reason text for index
  // 0 must be on it.
  eng->runFor(1.1);
  ASSERT_TRUE(shown("LevelFailed"));
  EXPECT_EQ(c.Game_Elements.GameOverText->text, "Time is up!");
  ASSERT_TRUE(press("RetryLevel"));
  EXPECT_TRUE(shown("LoadingScreen"));
  // The press only brings up the loading screen; the reload is checked after this step. The scene
  // name is the same before and after, so the hidden LevelFailed is what shows a new scene. The
  // controller reference c was taken from the earlier scene and is not read after this point.
  eng->step();
  EXPECT_EQ(eng->activeScene(), "GamePlay");
  EXPECT_FALSE(shown("LevelFailed"));
}

}  // namespace
}  // namespace leveltest
