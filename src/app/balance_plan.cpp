/*
 * Cuts a plan into jobs, plays a job duel by duel, and sums the resulting records by level, skill
 * and boosts. playBalanceJob hands out each record through its sink, and BalanceTable::add takes
 * such records in. A duel's seed depends on the report's seed and the duel's place in the plan,
 * not on which worker plays it or when.
 */
#include "app/balance_plan.h"

namespace app {
namespace {
// Lone duels go to the workers in batches of this many.
constexpr int kBatch = 20;

// The values are matched to DuelRecord by position alone. Nearly all are 32-bit integers, so a
// swapped pair would still compile; keep this order in step with the struct.
DuelRecord recordOf(const DuelResult& d, int level, int skill, bool boosts, int campaign, int attempt) {
  return {
      level,       skill,        boosts ? 1 : 0, campaign,       attempt,       static_cast<std::int32_t>(d.outcome),
      d.turns,     d.payout,     d.spent,        d.playerHealth, d.playerPower, d.opponentHealth,
      d.lowDamage, d.highDamage, d.timeLimit,    d.seconds};
}
}  // namespace

// Each number is mixed in before the next is added, so their order counts: 1, 2 and 2, 1 lead to
// different seeds. Lone duels pass 0 as the first number and campaigns 1 plus theirs, which keeps
// the two kinds apart.
std::uint64_t duelSeed(std::uint64_t seed, int a, int b, int c, int d) {
  std::uint64_t x = seed;
  for (int v : {a, b, c, d}) {
    x += 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
  }
  return x;
}

std::vector<BalanceJob> balanceJobs(const BalancePlan& plan) {
  std::vector<BalanceJob> jobs;
  // Campaigns first: they are the longest, and so are best started early.
  for (int s = 0; s < kSkillCount; ++s)
    for (int c = 0; c < plan.campaigns; ++c) jobs.push_back({true, s, 1, c, 0});
  // 50 duels become batches starting at 0, 20 and 40, the last with 10.
  for (int level = 1; level <= plan.levels; ++level)
    for (int s = 0; s < kSkillCount; ++s)
      for (int first = 0; first < plan.duels; first += kBatch)
        jobs.push_back({false, s, level, first, std::min(kBatch, plan.duels - first)});
  return jobs;
}

void playBalanceJob(const BalancePlan& plan, const BalanceJob& job,
                    const std::function<void(const DuelRecord&)>& sink) {
  const Skill& skill = kSkills[job.skill];
  if (!job.campaign) {
    for (int i = job.first; i < job.first + job.count; ++i) {
      // A new Progress for each duel, so nothing carries over from the one before.
      Progress p;
      p.level = job.level;
      const DuelResult d = playBalanceDuel(p, skill, false, duelSeed(plan.seed, 0, job.level, job.skill, i));
      sink(recordOf(d, job.level, job.skill, false, -1, 0));
    }
    return;
  }
  // One Progress lasts the whole campaign: coins and boosts from a lost try help in the next.
  Progress p;
  for (int level = 1; level <= plan.levels; ++level) {
    bool won = false;
    for (int attempt = 0; attempt < plan.attempts && !won; ++attempt) {
      // Set for each try, because the progress taken over from the last duel brings the save's own
      // level with it.
      p.level = level;
      const DuelResult d =
          playBalanceDuel(p, skill, true, duelSeed(plan.seed, 1 + job.first, level, job.skill, attempt));
      sink(recordOf(d, level, job.skill, true, job.first, attempt));
      // A stalled duel has been recorded by now, but its progress is not built on.
      if (d.outcome == Outcome::Unfinished) return;
      p = d.after;
      won = d.outcome == Outcome::Won;
    }
    if (!won) return;  // stuck: the levels after this one are never reached
  }
}

// All cells exist from the start, so levels and skills without a duel can still be read as zeros.
BalanceTable::BalanceTable(const BalancePlan& p)
    : plan(p),
      levels(static_cast<std::size_t>(p.levels)),
      cells(static_cast<std::size_t>(p.levels), std::vector<std::array<BalanceCell, 2>>(kSkillCount)) {}

void BalanceTable::add(const DuelRecord& r) {
  // The fields are used as indexes below, so a record outside the table is dropped.
  if (r.level < 1 || r.level > plan.levels || r.skill < 0 || r.skill >= kSkillCount) return;
  LevelFacts& f = levels[static_cast<std::size_t>(r.level - 1)];
  f.opponentHealth = r.opponentHealth;
  f.lowDamage = r.lowDamage;
  f.highDamage = r.highDamage;
  f.timeLimit = r.timeLimit;
  BalanceCell& c = cells[static_cast<std::size_t>(r.level - 1)][static_cast<std::size_t>(r.skill)][r.boosts ? 1 : 0];
  ++c.duels;
  ++duels;
  if (r.outcome == static_cast<std::int32_t>(Outcome::Won)) ++c.wins;
  if (r.outcome == static_cast<std::int32_t>(Outcome::TimeUp)) ++c.timeUps;
  if (r.campaign >= 0 && r.attempt == 0) ++c.reached;  // a campaign's first try at the level
  // These are sums; the report divides them by the number of duels.
  c.turns += r.turns;
  c.seconds += r.seconds;
  c.payout += r.payout;
  c.health += r.playerHealth;
  c.power += r.playerPower;
}

}  // namespace app
