// The balance report: single duels played by a simulated player through the
// game's frames, and the whole report run by the game in worker processes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "app/balance_duel.h"
#include "app/balance_plan.h"
#include "support/fresh_run.h"
#include "support/game_process.h"

namespace fs = std::filesystem;

namespace {

// Plays single duels in this process with playBalanceDuel() and compares them with figures worked
// out by hand, then runs the game's balance command and reads the table it prints. A duel takes
// the starting progress, a skill, whether coins may be spent on boosts, and a seed. Its result
// holds both the course of the duel and the progress after it, so prices, boosts and payout can be
// checked together.
class BalanceDuel : public FreshRun {};

TEST_F(BalanceDuel, APerfectPlayerWinsTheFirstLevelInThreeSlaps) {
  const app::DuelResult d = app::playBalanceDuel({}, app::kSkills[0], false, 11);
  EXPECT_EQ(d.outcome, app::Outcome::Won);
  EXPECT_EQ(d.turns, 3) << "39 + 39 + 39 knocks out 100 health";
  EXPECT_EQ(d.opponentHealth, 100);
  EXPECT_EQ(d.lowDamage, 10);
  EXPECT_EQ(d.highDamage, 29);
  EXPECT_EQ(d.timeLimit, 0);
  EXPECT_EQ(d.after.level, 2);
  // The win pays the health left + 50 x the new level + 100.
  EXPECT_GE(d.payout, 200 + 100 - 2 * 29);
  // The progress began without coins, so the payout is all there is. At most two blows of 29 land
  // before the third slap: 100 - 58 leaves 42 health, and 42 + 200 makes 242 the least payout.
  EXPECT_EQ(d.after.coins, d.payout);
  EXPECT_GT(d.seconds, 4 + 2 * 14);
}

TEST_F(BalanceDuel, CoinsBuyTheCheaperBoostFirstUntilTheyRunOut) {
  app::Progress p;
  p.coins = 260;  // power 50, health 50, power 100: 200; then health 100 is too dear
  const app::DuelResult d = app::playBalanceDuel(p, app::kSkills[1], true, 5);
  EXPECT_EQ(d.spent, 200);
  // Two power boosts of 15 lift 40 to 70, and one health boost of 25 lifts 100 to 125.
  EXPECT_EQ(d.playerPower, 40 + 2 * 15);
  EXPECT_EQ(d.playerHealth, 100 + 25);
  EXPECT_EQ(d.after.power, 70) << "boosts are kept in the progress";
  // A price rises by 50 with each purchase: power went 50, 100, 150 and health 50, 100. The 60
  // coins left of the 260 cover neither, which ends the buying.
  EXPECT_EQ(d.after.powerPrice, 150);
  EXPECT_EQ(d.after.healthPrice, 100);
  EXPECT_EQ(d.after.coins, 60 + d.payout);
}

TEST_F(BalanceDuel, AScatteredAimNeedsMoreSlaps) {
  // Turns are added up over six seeds, so that one lucky duel of the scattered aim does not decide
  // the comparison.
  int perfect = 0, casual = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    perfect += app::playBalanceDuel({}, app::kSkills[0], false, seed).turns;
    casual += app::playBalanceDuel({}, app::kSkills[3], false, seed).turns;
  }
  EXPECT_EQ(perfect, 6 * 3);
  EXPECT_GT(casual, perfect) << "a quarter of the meter off the peak slaps for about 30, not 39";
}

class BalanceReport : public FreshRun {
 protected:
  std::string file(const std::string& name) const { return dataDir + "." + name; }
  void TearDown() override {
    for (const char* f : {"out", "err", "png"}) fs::remove(file(f));
    FreshRun::TearDown();
  }
  GameProcess balance(const std::string& options) const { return runGameProcess("balance " + options, dataDir); }
  // The table without its last line, which says how fast it ran.
  static std::string table(const std::string& out) { return out.substr(0, out.rfind(" duels in ")); }
};

TEST_F(BalanceReport, ShowsTheWallsAndDrawsTheChart) {
  const GameProcess r = balance("--duels 4 --campaigns 1 --attempts 2 --jobs 3 --png '" + file("png") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  for (int level = 1; level <= 6; ++level)
    EXPECT_NE(r.out.find("\nLevel " + std::to_string(level) + " "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Level 1 \"Backyard Brawl\": opponent 100 health, blows 10-29, no time limit"),
            std::string::npos);
  EXPECT_NE(r.out.find("time limit 90 s"), std::string::npos);
  // Without boosts a perfect player wins every first-level duel and no third-level one.
  const std::regex row("  perfect  none +4 +- +([0-9]+)%");
  std::vector<int> rates;
  for (std::sregex_iterator it(r.out.begin(), r.out.end(), row), end; it != end; ++it)
    rates.push_back(std::stoi((*it)[1]));
  // The rates stand in the order of the printed levels, so index 0 is level 1 and index 2 is level
  // 3. The count must be right before they are indexed.
  ASSERT_EQ(rates.size(), 6u) << r.out;
  EXPECT_EQ(rates[0], 100);
  EXPECT_EQ(rates[2], 0);

  std::ifstream png(file("png"), std::ios::binary);
  char magic[8] = {};
  png.read(magic, 8);
  // The letters follow the first byte of a PNG file. If no file was written, the buffer stays zero
  // and the comparison fails.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(BalanceReport, TheSameSeedGivesTheSameTableOnAnyNumberOfWorkers) {
  const GameProcess one = balance("--duels 2 --campaigns 1 --attempts 1 --jobs 1 --seed 9");
  const GameProcess four = balance("--duels 2 --campaigns 1 --attempts 1 --jobs 4 --seed 9");
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(four.status, 0) << four.err;
  // table() cuts inside the last line, just before " duels in ", so the text ahead of those words
  // is compared as well.
  EXPECT_EQ(table(one.out), table(four.out));
  // Another seed must change the table; otherwise a report that ignored its seed would pass the
  // check above.
  EXPECT_NE(table(balance("--duels 2 --campaigns 1 --attempts 1 --jobs 4 --seed 10").out), table(one.out));
}

TEST_F(BalanceReport, BadOptionsAndBrokenContentAreRefused) {
  EXPECT_EQ(balance("--duels 0").status, 2);
  EXPECT_EQ(balance("--jobs x").status, 2);
  fs::create_directories(dataDir + "/content");
  fs::copy(std::string(SLAPDUEL_SOURCE_DIR) + "/content", dataDir + "/content", fs::copy_options::recursive);
  // This is valid JSON with a number where a list belongs, so the refusal has to come from the
  // check of the content and not from the parser.
  std::ofstream(dataDir + "/content/levels.json", std::ios::trunc) << "{\"Levels\": 3}";
  const GameProcess broken = balance("--duels 1 --content '" + dataDir + "/content'");
  EXPECT_EQ(broken.status, 2);
  EXPECT_NE(broken.err.find("levels.json"), std::string::npos) << broken.err;
}

}  // namespace
