// Every content file is read the same careful way: whatever is wrong with it
// (even a number no double can hold, or a folder in its place) is one line
// naming the file, and the game stops with status 2 instead of aborting. And
// content one test set never leaks into the next.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/paths.h"
#include "platform/ad_settings.h"
#include "scenes/content/ads_content.h"
#include "scenes/content/fighter_content.h"
#include "scenes/content/frontend_content.h"
#include "scenes/content/level_content.h"
#include "scenes/content/store_content.h"
#include "support/fresh_run.h"

namespace {

namespace fs = std::filesystem;

// Puts broken files before the five content readers and before the whole game, and then checks
// that changed content is gone after a restart. The table of readers gives them one common shape,
// so a single loop can try every breakage on every reader. Tests that change content work on a
// copy of the bundled folder inside their own data folder. The content path is shared by the whole
// process, which is why TearDown resets it.
const fs::path kBundled = fs::path(SLAPDUEL_SOURCE_DIR) / "content";

// read answers whether the file was accepted and puts the message for a refusal into its second
// argument.
struct Reader {
  const char* file;
  std::function<bool(const std::string&, std::string&)> read;
};

// Hides the content type T of a reader, which is deduced from the reader's signature. The function
// pointer is captured by value, so the result stays usable after into() has returned.
template <class T>
std::function<bool(const std::string&, std::string&)> into(bool (*read)(const std::string&, T&, std::string&)) {
  return [read](const std::string& file, std::string& error) {
    // A new T for each call keeps one file's content out of the next. It is thrown away, as the
    // answer and the message are all that is compared.
    T out;
    return read(file, out, error);
  };
}

const Reader kReaders[] = {
    {"levels.json", into(scenes::readLevelContent)},      {"fighters.json", into(scenes::readFighterContent)},
    {"frontend.json", into(scenes::readFrontendContent)}, {"ads.json", into(scenes::readAdsContent)},
    {"store.json", into(scenes::readStoreContent)},
};

class BrokenContent : public FreshRun {
 protected:
  void TearDown() override {
    engine::Paths::setContentDir("");
    FreshRun::TearDown();
  }
  fs::path copyOfContent() {
    const fs::path dir = fs::path(dataDir) / "content";
    // The copy creates the last folder of the path but not its parents, so the data folder has to
    // exist already.
    fs::copy(kBundled, dir, fs::copy_options::recursive);
    return dir;
  }
};

TEST_F(BrokenContent, EveryReaderRefusesNumbersNoDoubleHoldsAndFoldersWithOneLine) {
  const fs::path dir = fs::path(dataDir) / "broken";
  fs::create_directories(dir);
  // expected is just the beginning of the message after the file name; what the parser adds behind
  // it is left open.
  const struct {
    const char* text;  // null: a folder stands where the file should be
    const char* expected;
  } breakages[] = {
      {"1e400", "$: expected valid JSON, found a number overflow parsing '1e400'"},
      {"{\"Levels\": [-1e400]}", "$: expected valid JSON, found a number overflow parsing '-1e400'"},
      {"[1, 2", "$: expected valid JSON, found a parse error"},
      {"\"a\nb\"", "$: expected valid JSON, found a parse error"},  // the parser echoes the line break
      {nullptr, "cannot be read: it is a folder"},
  };
  for (const Reader& r : kReaders) {
    for (const auto& b : breakages) {
      SCOPED_TRACE(std::string(r.file) + " " + (b.text ? b.text : "(folder)"));
      const fs::path file = dir / r.file;
      // Removes what the breakage before left under this name. It has to work for a file as well
      // as for a folder with something in it.
      fs::remove_all(file);
      if (b.text)
        std::ofstream(file) << b.text;
      else
        fs::create_directories(file / "inside");
      std::string error;
      EXPECT_FALSE(r.read(file.string(), error));
      // rfind() with position 0 matches at the very start or not at all, so the message must begin
      // with the file's path.
      EXPECT_EQ(error.rfind(file.string() + ": " + b.expected, 0), 0u) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos);
    }
  }
}

TEST_F(BrokenContent, GameStopsWithStatusTwoOnANumberTooLarge) {
  const fs::path content = copyOfContent();
  // The rest of the copy stays intact, so a refusal can be traced to this file.
  std::ofstream(content / "store.json") << "1e400";
  const fs::path err = fs::path(dataDir) / "err.txt";
  // "quit" is piped in as the script, so a game that wrongly accepted the file would end instead
  // of waiting for input. The status of a pipeline is that of its last command, here the game.
  const std::string cmd = std::string("echo quit | '") + SLAPDUEL_EXE + "' --headless --data-dir '" + dataDir +
                          "/data' --content '" + content.string() + "' --script - >/dev/null 2>'" + err.string() + "'";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << raw;
  // An abort of the game would arrive here as a shell status above 128, not as 2.
  EXPECT_EQ(WEXITSTATUS(raw), 2);
  std::string said;
  engine::readWholeFile(err.string(), said);
  EXPECT_NE(said.find((content / "store.json").string() + ": $: expected valid JSON, found a number overflow"),
            std::string::npos)
      << said;
}

// A test that sets content of its own leaves the next one the bundled files.
TEST_F(BrokenContent, AFreshRunReadsEveryContentFileAgain) {
  const fs::path content = copyOfContent();
  for (const char* name : {"fighters.json", "ads.json", "store.json"}) {
    std::ifstream in(content / name);
    // The ordered type keeps the keys in the order of the file when it is written back.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(in);
    if (std::string(name) == "fighters.json") j["players"][0]["name"] = "Stand-in";
    if (std::string(name) == "ads.json") {
      j["consentGate"]["adUnitId"] = "stand-in-unit";
      // 0.125 is a power of two, so it survives the way through JSON text exactly and can be
      // compared with ==.
      j["fillRate"] = 0.125;
    }
    if (std::string(name) == "store.json") j["VirtualItems"][0]["Name"] = "Stand-in item";
    std::ofstream(content / name) << j.dump(2);
  }
  engine::Paths::setContentDir(content.string());
  std::string error;
  // These assertions prove that the changed files were really loaded. Without them, the checks
  // after the restart would also pass if the changes had never been read.
  ASSERT_TRUE(scenes::loadFighterContent(error)) << error;
  ASSERT_TRUE(scenes::loadAdsContent(error)) << error;
  ASSERT_TRUE(scenes::loadStoreContent(error)) << error;
  ASSERT_NE(scenes::fighterContent(), nullptr);
  ASSERT_EQ(scenes::fighterContent()->players.at(0).name, "Stand-in");
  ASSERT_EQ(platform::contentAdSettings().fillRate, 0.125);

  // The path goes back before the restart; the other way round, the new run would read the changed
  // copy again.
  engine::Paths::setContentDir("");
  restart();
  ASSERT_NE(scenes::fighterContent(), nullptr);
  EXPECT_NE(scenes::fighterContent()->players.at(0).name, "Stand-in");
  EXPECT_NE(scenes::adsContent().adUnitId, "stand-in-unit");
  EXPECT_NE(platform::contentAdSettings().fillRate, 0.125);
  ASSERT_FALSE(scenes::storeContent().VirtualItems.empty());
  EXPECT_NE(scenes::storeContent().VirtualItems[0].Name, "Stand-in item");
}

}  // namespace
