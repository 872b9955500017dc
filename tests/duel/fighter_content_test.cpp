/*
 * Tests the reader of the fighters' JSON file from both sides: the bundled file must load with its
 * expected values, and damaged copies of it must be refused. Each damaged copy is written to the
 * run's data directory and read back through the same function, so the bundled file itself is only
 * read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/paths.h"
#include "scenes/fighter_content.h"
#include "support/fresh_run.h"

namespace {

using FighterContentFile = FreshRun;
using nlohmann::json;

// Parses the file afresh on each call, so one case's damage never carries into the next.
json bundled() {
  std::ifstream in(engine::Paths::contentFile("fighters.json"));
  return json::parse(in);
}

TEST_F(FighterContentFile, BundledFileHoldsBothFightersAndTheOpponentsBaseValues) {
  scenes::FighterContent c;
  std::string error;
  ASSERT_TRUE(scenes::readFighterContent(engine::Paths::contentFile("fighters.json"), c, error)) << error;
  EXPECT_EQ(c.enemy.TotalHealth, 100);
  EXPECT_EQ(c.enemy.HighDamage, 30);
  EXPECT_EQ(c.player.tag, "Player");
  EXPECT_EQ(c.player.handTag, "Player Hand");
  EXPECT_EQ(c.enemy.handTag, "Enemy Hand");
  // The two fighters need different numbers of strike clips: eight for the player, seven for the
  // opponent.
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(c.player.clips->has("action" + std::to_string(i)));
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(c.enemy.clips->has("action" + std::to_string(i)));
  EXPECT_TRUE(c.camera.clips->has("Player") && c.camera.clips->has("Enemy"));
}

// A broken file is refused with its name, the JSON path and what was expected.
TEST_F(FighterContentFile, BrokenFilesNameTheFileThePathAndTheExpectation) {
  struct Case {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* message;
  };
  // Each edit breaks one thing in an otherwise whole file, so the message can only come from that
  // rule; a diameter of 0, for instance, sits right on the bound of "above 0".
  const Case cases[] = {
      {"wrong type", [](json& j) { j["rig"]["head"]["collider"] = "big"; },
       "$.rig.head.collider: expected a number, found the text \"big\""},
      {"not above 0", [](json& j) { j["rig"]["hand"]["diameter"] = 0; },
       "$.rig.hand.diameter: expected a number above 0, found 0"},
      {"missing member", [](json& j) { j["fighters"]["enemy"].erase("TotalHealth"); },
       "$.fighters.enemy.TotalHealth: expected a member \"TotalHealth\", found none"},
      {"unknown joint", [](json& j) { j["clips"][0]["tracks"][0]["joint"] = "Tail"; },
       "$.clips[0].tracks[0].joint: expected the name of a joint of the rig, found the text \"Tail\""},
      {"missing strike", [](json& j) { j["fighters"]["player"]["clips"].erase(7); },
       "$.fighters.player.clips: expected the strike clips \"action1\" to \"action8\""},
      {"key after the clip's end", [](json& j) { j["clips"][0]["tracks"][0]["rotation"][0][0] = 5; },
       "$.clips[0].tracks[0].rotation[0][0]: expected a time from 0 to the clip's length"},
      {"undefined colour", [](json& j) { j["rig"]["parts"][0]["color"] = "plaid"; },
       "$.rig.parts[0].color: expected a colour that fighters.player.colors defines, found the text \"plaid\""},
      {"not JSON", nullptr, "$: expected valid JSON"},
  };
  const std::string file = dataDir + "/fighters.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The stream lives in its own block so that it is flushed and closed before the reader opens
      // the file.
      std::ofstream out(file);
      // A null breakIt makes an empty function, which tests false and picks the cut-off text
      // below.
      if (c.breakIt) {
        json j = bundled();
        c.breakIt(j);
        out << j.dump(2);
      } else {
        out << "{\"stage\": ";
      }
    }
    scenes::FighterContent content;
    std::string error;
    EXPECT_FALSE(scenes::readFighterContent(file, content, error));
    // Searching from position 0 and expecting 0 makes this a prefix check: the error must start
    // with file, path and expectation, but more detail may follow.
    EXPECT_EQ(error.rfind(file + ": " + c.message, 0), 0u) << error;
  }
}

}  // namespace
