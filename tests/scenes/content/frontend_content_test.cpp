/*
 * Checks the frontend content: the bundled file must link its screens into a path from the splash
 * to gameplay, and a damaged copy must be refused without altering the caller's object. Damage is
 * described as data, a JSON pointer plus a replacement, and applied to a freshly parsed document
 * for each case. The copies go to the test's data directory, leaving the bundled file as it is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/paths.h"
#include "scenes/content/frontend_content.h"
#include "support/fresh_run.h"

namespace {

using FrontendContentFile = FreshRun;

// ASSERT macros need a void function, so a failed read is recorded with EXPECT and the parse still
// runs.
nlohmann::json bundled() {
  std::string text;
  EXPECT_TRUE(engine::readWholeFile(engine::Paths::contentFile("frontend.json"), text));
  return nlohmann::json::parse(text);
}

TEST_F(FrontendContentFile, TheBundledScreensLeadFromTheSplashToPlay) {
  scenes::FrontendContent c;
  std::string error;
  ASSERT_TRUE(scenes::readFrontendContent(engine::Paths::contentFile("frontend.json"), c, error)) << error;
  EXPECT_EQ(c.splash.NextScene, Scenes::MainMenu);
  EXPECT_EQ(c.menu.NextScene, Scenes::PlayerSelection);
  EXPECT_EQ(c.players.NextScene, Scenes::LevelSelection);
  EXPECT_EQ(c.players.PreviousScene, Scenes::MainMenu);
  EXPECT_EQ(c.levels.NextScene, Scenes::GamePlay);
  EXPECT_EQ(c.levels.PreviousScene, Scenes::PlayerSelection);
  // Stops the test here when the list is empty, since the next line indexes it.
  ASSERT_FALSE(c.players.Players.empty());
  EXPECT_EQ(c.players.Players[0].LevelRequired, 1);  // a new game has a fighter to play
}

TEST_F(FrontendContentFile, ABrokenFileNamesTheFileThePathAndWhatWasExpected) {
  struct Case {
    const char* pointer;  // the value replaced, or removed when replacement is null
    nlohmann::json replacement;
    const char* message;
  };
  // The pointer and the message spell one place in two ways: /PlayerSelection/Players/1/Speed is
  // $.PlayerSelection.Players[1].Speed. The values 101 and 0 are integers already, so those two
  // cases are about the permitted range, not the type.
  const std::vector<Case> cases = {
      {"/SplashScreen/NextScene", "Menu", "$.SplashScreen.NextScene: expected one of"},
      {"/SplashScreen/WaitTime", "2", "$.SplashScreen.WaitTime: expected a number"},
      {"/MainMenu/NextScene", nullptr, "$.MainMenu.NextScene: expected a member \"NextScene\""},
      {"/PlayerSelection/Players/1/Speed", 101, "$.PlayerSelection.Players[1].Speed: expected an integer"},
      {"/PlayerSelection/Players", nlohmann::json::array(), "$.PlayerSelection.Players: expected at least one fighter"},
      {"/PlayerSelection/Players/0/color", "blue", "$.PlayerSelection.Players[0].color: expected a colour"},
      {"/PlayerSelection/LoadingSequence", 1, "$.PlayerSelection.LoadingSequence: expected true or false"},
      {"/LevelSelection/LevelButtons", 0, "$.LevelSelection.LevelButtons: expected an integer"},
      {"/LevelSelection/texts/title", "", "$.LevelSelection.texts.title: expected a text to show"},
  };
  const std::string file = dataDir + "/frontend.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    nlohmann::json doc = bundled();
    const nlohmann::json::json_pointer at(c.pointer);
    // Removal goes through the parent: /MainMenu/NextScene erases the key NextScene from
    // /MainMenu. Erasing by key works on objects only, so a null replacement cannot remove an
    // array element.
    if (c.replacement.is_null())
      doc[at.parent_pointer()].erase(at.back());
    else
      doc[at] = c.replacement;
    // The temporary stream closes at the end of this statement, before the file is read.
    std::ofstream(file) << doc.dump(2);

    scenes::FrontendContent kept;
    // A marker value: if the reader wrote into its output before finding the fault, the 42 would
    // be lost.
    kept.splash.WaitTime = 42;
    std::string error;
    EXPECT_FALSE(scenes::readFrontendContent(file, kept, error));
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(kept.splash.WaitTime, 42);
  }
}

}  // namespace
