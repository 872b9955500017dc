// The store content: the bundled file loads with the game's other content
// and sells "Bullets"; a broken copy is refused with one line naming the
// file, the JSON path and what was expected, keeping what was loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/paths.h"
#include "scenes/content/store_content.h"
#include "scenes/scenes.h"
#include "support/fresh_run.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// An absolute folder from the build, used both as the content directory and to read the original
// file.
const std::string kBundledDir = std::string(SLAPDUEL_SOURCE_DIR) + "/content";

// Gives each case its own parsed copy to damage.
Json bundledJson() {
  std::ifstream in(kBundledDir + "/store.json");
  return Json::parse(in);
}

// Adds a writable content folder to the fresh run and undoes the change of content directory after
// each test.
class StoreContentTest : public FreshRun {
 protected:
  // The content directory is static and outlives the test object. Resetting it here, not at the
  // end of a test, also covers a test that an ASSERT cuts short. The base class tears down last.
  void TearDown() override {
    engine::Paths::setContentDir("");
    FreshRun::TearDown();
  }
  // Returns the file's path; callers that need the folder take its parent. A second call replaces
  // the first copy.
  std::string writeCopy(const std::string& text) {
    const fs::path dir = fs::path(dataDir) / "content";
    fs::create_directories(dir);
    std::ofstream(dir / "store.json") << text;
    return (dir / "store.json").string();
  }
};

TEST_F(StoreContentTest, BundledStoreLoadsWithTheGamesContent) {
  engine::Paths::setContentDir(kBundledDir);
  std::string error;
  // Loads through the common entry point for all content, so this also shows that the store is
  // part of it.
  ASSERT_TRUE(scenes::loadContent(error)) << error;
  const scenes::StoreContent& c = scenes::storeContent();
  // Guards the access to the first item below.
  ASSERT_FALSE(c.VirtualItems.empty());
  EXPECT_LE(c.VirtualItems.size(), static_cast<std::size_t>(scenes::kMaxStoreItems));
  EXPECT_EQ(c.VirtualItems[0].ItemKey, "Bullets");
  // Stricter than the reader, which accepts any price of at least 0: the bundled store must not
  // give an item away.
  for (auto& item : c.VirtualItems) EXPECT_GT(item.Price, 0) << item.Name;
}

TEST_F(StoreContentTest, BrokenFilesNameTheFileThePathAndWhatWasExpected) {
  struct Case {
    const char* what;
    // Null selects the unfinished JSON text below.
    std::function<void(Json&)> breakIt;
    const char* expected;
  };
  // A price in quotes is refused even though its text looks like a number, so the reader does not
  // convert texts.
  const Case cases[] = {
      {"no items", [](Json& j) { j.erase("VirtualItems"); },
       "$.VirtualItems: expected a member \"VirtualItems\", found none"},
      {"empty list", [](Json& j) { j["VirtualItems"] = Json::array(); },
       "$.VirtualItems: expected a list of 1 to 6 items, found an array"},
      {"too many",
       [](Json& j) {
         // Six copies are added to a list that already holds at least one item, so it ends with
         // seven or more, above the limit of 6.
         for (int i = 0; i < 6; ++i) j["VirtualItems"].push_back(j["VirtualItems"][0]);
       },
       "$.VirtualItems: expected a list of 1 to 6 items"},
      {"price as text", [](Json& j) { j["VirtualItems"][1]["Price"] = "250"; },
       "$.VirtualItems[1].Price: expected an integer of at least 0, found the text \"250\""},
      {"negative price", [](Json& j) { j["VirtualItems"][0]["Price"] = -100; },
       "$.VirtualItems[0].Price: expected an integer of at least 0, found -100"},
      {"no amount", [](Json& j) { j["VirtualItems"][2].erase("AmountToGive"); },
       "$.VirtualItems[2].AmountToGive: expected a member \"AmountToGive\", found none"},
      {"empty name", [](Json& j) { j["VirtualItems"][0]["Name"] = ""; },
       "$.VirtualItems[0].Name: expected the item's name, a non-empty text"},
      {"unknown picture", [](Json& j) { j["VirtualItems"][3]["Icon"] = "bullet.png"; },
       "$.VirtualItems[3].Icon: expected one of \"coin\""},
      {"title as number", [](Json& j) { j["texts"]["title"] = 7; }, "$.texts.title: expected a text, found 7"},
      {"not JSON", nullptr, "$: expected valid JSON"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::string text = "{ \"VirtualItems\": [";
    if (k.breakIt) {
      Json j = bundledJson();
      k.breakIt(j);
      text = j.dump(2);
    }
    const std::string file = writeCopy(text);
    scenes::StoreContent out;
    // A marker in the output object; a refused read must leave it as it was.
    out.title = "untouched";
    std::string error;
    EXPECT_FALSE(scenes::readStoreContent(file, out, error));
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    // Searches for the expected text anywhere after the file name, so a message may continue with
    // the value found or further choices.
    EXPECT_NE(error.find(k.expected), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(out.title, "untouched");
  }
}

TEST_F(StoreContentTest, FailedLoadKeepsTheStoreThatWasLoaded) {
  engine::Paths::setContentDir(kBundledDir);
  std::string error;
  ASSERT_TRUE(scenes::loadStoreContent(error)) << error;
  // Keeps the count as a plain number, since storeContent() returns a reference and the failed
  // load could change what it refers to.
  const std::size_t n = scenes::storeContent().VirtualItems.size();
  // The new folder holds only an empty object as store.json, so the file is found and parsed but
  // has no items.
  engine::Paths::setContentDir(fs::path(writeCopy("{}")).parent_path().string());
  EXPECT_FALSE(scenes::loadStoreContent(error));
  // One search covers both the file name and the JSON path, without depending on the folder in
  // front of them.
  EXPECT_NE(error.find("store.json: $.VirtualItems"), std::string::npos) << error;
  EXPECT_EQ(scenes::storeContent().VirtualItems.size(), n);
}

}  // namespace
