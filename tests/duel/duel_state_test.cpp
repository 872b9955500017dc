/*
 * Checks the duel's state report: null before a duel starts, then, after one meter step, an object
 * whose keys come in a fixed order and whose values match that duel.
 */
#include <gtest/gtest.h>

#include "app/duel_state.h"
#include "support/duel_run.h"

namespace {

using DuelStateSection = DuelRun;

TEST_F(DuelStateSection, ListsTheDuelStateInItsOrderAndIsLeftOutWithoutADuel) {
  EXPECT_TRUE(app::duelState(*eng).is_null());
  startDuel(3, 55, 125);
  eng->step(0.02);  // one meter step: 0.03
  const app::Json j = app::duelState(*eng);
  std::vector<std::string> keys;
  for (auto& [k, v] : j.items()) keys.push_back(k);
  // Vectors compare element by element, so a key that is added, dropped or moved fails here.
  EXPECT_EQ(keys, (std::vector<std::string>{"GameController.power", "GameController.gameStart",
                                            "GameController.checkPowerHit", "playerController.action",
                                            "playerController.death", "AiFight.power", "AiFight.death",
                                            "Velk_GameController.slap", "Velk_GameController.powerHit", "playerHealth",
                                            "playerTotalHealth", "AiHealth", "AiTotalHealth", "TotalPower", "meter"}));
  // The reading 0.03 counts on top of a base of 0.5, and the product 29.15 is reported as the
  // whole number 29.
  EXPECT_EQ(j["GameController.power"], 29);  // 0.53 of 55
  EXPECT_EQ(j["playerController.action"], true);
  EXPECT_EQ(j["playerHealth"], 125);
  EXPECT_EQ(j["playerTotalHealth"], 125);
  EXPECT_EQ(j["AiHealth"], 150);
  EXPECT_EQ(j["AiTotalHealth"], 150);
  EXPECT_EQ(j["TotalPower"], 55);
  EXPECT_DOUBLE_EQ(j["meter"].get<double>(), 0.03);
}

}  // namespace
