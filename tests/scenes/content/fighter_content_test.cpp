/*
 * Checks that the fighter content reader accepts the bundled fighters.json and refuses damaged
 * copies of it with an exact message. The first test reads the bundled file and inspects the
 * filled FighterContent. The second parses the same file afresh for each case, breaks one thing,
 * writes the result into the test's data directory and reads it back. Both tests therefore follow
 * the bundled data: changing its counts, clips or colours can mean changing the expectations here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/paths.h"
#include "scenes/content/fighter_content.h"
#include "support/fresh_run.h"

namespace {

using FighterContentFile = FreshRun;
using nlohmann::json;

// Parses the file anew on each call and returns it by value, so a case can edit its copy without
// touching the next one.
json bundled() {
  std::ifstream in(engine::Paths::contentFile("fighters.json"));
  return json::parse(in);
}

TEST_F(FighterContentFile, BundledFileHoldsEveryFighterWithItsSidesValuesAndItsOwnLook) {
  scenes::FighterContent c;
  std::string error;
  ASSERT_TRUE(scenes::readFighterContent(engine::Paths::contentFile("fighters.json"), c, error)) << error;
  // The counts are asserted, not just expected, because an empty list would let the loops below
  // pass without checking anything.
  ASSERT_EQ(c.players.size(), 3u);
  ASSERT_EQ(c.opponents.size(), 6u);  // one a level
  for (const scenes::FighterDef& p : c.players) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.tag, "Player");
    EXPECT_EQ(p.handTag, "Player Hand");
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(p.clips->has("action" + std::to_string(i)));
  }
  // Opponents need one strike fewer than players: action1 to action7 here, action1 to action8
  // above.
  for (const scenes::FighterDef& o : c.opponents) {
    SCOPED_TRACE(o.name);
    EXPECT_EQ(o.TotalHealth, 100);  // the base every level scales
    EXPECT_EQ(o.HighDamage, 30);
    EXPECT_EQ(o.handTag, "Enemy Hand");
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(o.clips->has("action" + std::to_string(i)));
  }
  // Each look is its own: names, shirts and extra parts all differ.
  const scenes::FighterDef& blaze = c.player("Blaze");
  const scenes::FighterDef& rocky = c.player("Rocky");
  const scenes::FighterDef& mira = c.player("Mira");
  EXPECT_EQ(rocky.name, "Rocky");
  EXPECT_EQ(mira.name, "Mira");
  EXPECT_NE(blaze.colors.at("shirt").toHex(), rocky.colors.at("shirt").toHex());
  EXPECT_NE(rocky.colors.at("shirt").toHex(), mira.colors.at("shirt").toHex());
  EXPECT_NE(blaze.parts.size(), rocky.parts.size());
  EXPECT_EQ(c.player("Nobody").name, "Blaze");  // an unknown name falls back to the first
  EXPECT_TRUE(c.camera.clips->has("Player") && c.camera.clips->has("Enemy"));
}

// A broken file is refused with its name, the JSON path and what was expected.
TEST_F(FighterContentFile, BrokenFilesNameTheFileThePathAndTheExpectation) {
  struct Case {
    const char* what;
    // Null marks the case whose file is not JSON at all.
    std::function<void(json&)> breakIt;
    const char* message;
  };
  // The path names where a value is used, which need not be where the edit was made: erasing
  // "skin" from opponents[2] is reported at $.rig.head.color. Likewise erase(7) drops the eighth
  // player clip, and the message names the whole range of strikes.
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
       "$.rig.parts[0].color: expected a colour that players[0].colors defines, found the text \"plaid\""},
      {"look without a rig colour", [](json& j) { j["opponents"][2]["colors"].erase("skin"); },
       "$.rig.head.color: expected a colour that opponents[2].colors defines, found the text \"skin\""},
      {"two fighters of one name", [](json& j) { j["players"][1]["name"] = "Blaze"; },
       "$.players[1].name: expected a fighter name used by no other players entry"},
      {"no opponents", [](json& j) { j["opponents"] = json::array(); }, "$.opponents: expected at least one fighter"},
      {"not JSON", nullptr, "$: expected valid JSON"},
  };
  const std::string file = dataDir + "/fighters.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The inner block closes the stream, so the text is flushed to disk before the reader opens
      // the file.
      std::ofstream out(file);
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
    // rfind with position 0 matches only at the start, so the error must begin with the file and
    // the message but may go on after it.
    EXPECT_EQ(error.rfind(file + ": " + c.message, 0), 0u) << error;
  }
}

}  // namespace
