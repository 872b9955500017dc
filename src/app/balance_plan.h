#pragma once
// What the balance report plays and how it adds the duels up. Without boosts
// every level is played on its own from a new game's strength, so that every
// level is measured; with boosts, campaigns play from level 1 on, retrying a
// lost level, and buy boosts with the coins won so far before each duel.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/balance_duel.h"

namespace app {

inline constexpr Skill kSkills[] = {
    {"perfect", 0.00f, 0.00f},
    {"careful", 0.05f, 0.03f},
    {"average", 0.12f, 0.06f},
    {"casual", 0.25f, 0.12f},
};
inline constexpr int kSkillCount = static_cast<int>(sizeof(kSkills) / sizeof(kSkills[0]));

struct BalancePlan {
  int levels = 6;
  int duels = 400;     // per level and skill, without boosts
  int campaigns = 50;  // per skill, with boosts
  int attempts = 20;   // tries at a level before a campaign gives up
  std::uint64_t seed = 1;
};

// One piece of work for a worker: a batch of lone duels, or one campaign.
struct BalanceJob {
  bool campaign = false;
  int skill = 0;
  int level = 0;  // lone duels
  int first = 0;  // lone duels: index of the first; campaign: its number
  int count = 0;  // lone duels in the batch
};
std::vector<BalanceJob> balanceJobs(const BalancePlan& plan);

// One duel as a worker sends it back (plain bytes through a pipe).
struct DuelRecord {
  std::int32_t level, skill, boosts, campaign, attempt, outcome, turns, payout, spent;
  std::int32_t playerHealth, playerPower, opponentHealth, lowDamage, highDamage, timeLimit;
  double seconds;
};

// Plays a job, handing each duel to `sink` as it ends.
void playBalanceJob(const BalancePlan& plan, const BalanceJob& job, const std::function<void(const DuelRecord&)>& sink);

// Sums of one row of the report: a level, a skill, with or without boosts.
struct BalanceCell {
  int duels = 0, wins = 0, timeUps = 0, reached = 0;  // reached: campaigns that got to the level
  double turns = 0, seconds = 0, payout = 0, health = 0, power = 0;
  double winRate() const { return duels ? static_cast<double>(wins) / duels : 0; }
};

struct LevelFacts {
  int opponentHealth = 0, lowDamage = 0, highDamage = 0, timeLimit = 0;
  std::string title;
};

struct BalanceTable {
  BalancePlan plan;
  std::vector<LevelFacts> levels;
  // [level - 1][skill][boosts]
  std::vector<std::vector<std::array<BalanceCell, 2>>> cells;
  int duels = 0;
  double realSeconds = 0;
  int workers = 0;

  explicit BalanceTable(const BalancePlan& p);
  void add(const DuelRecord& r);
};

// The seed of one duel, mixed from the report's seed and where the duel stands.
std::uint64_t duelSeed(std::uint64_t seed, int a, int b, int c, int d);

}  // namespace app
