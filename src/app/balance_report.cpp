/*
 * Prints the finished table as fixed-width text: an introduction, a block for each level with a
 * row for each skill and boost choice, and a closing line on speed. The cells hold sums, and the
 * averages are worked out here while printing. format turns a number into text and pad brings it
 * to its column's width, so the widths have to agree with the heading line.
 */
#include "app/balance_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace app {
namespace {
// The format must take exactly one double; text beyond 63 characters is cut off.
std::string format(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}
// Text that is already too wide comes back whole, so a large number shifts its row instead of
// losing digits. "7" at width 3 gives two spaces and the 7.
std::string pad(const std::string& s, std::size_t width, bool right = true) {
  if (s.size() >= width) return s;
  return right ? std::string(width - s.size(), ' ') + s : s + std::string(width - s.size(), ' ');
}
}  // namespace

void printBalanceTable(std::ostream& out, const BalanceTable& t) {
  const BalancePlan& p = t.plan;
  out << "Balance of " << p.levels << " levels, seed " << p.seed << ": " << p.duels
      << " duels a level for each skill without boosts (each level from a new game's 100 health and 40 power);\n"
      << p.campaigns << " campaigns for each skill with boosts (from level 1, a lost level retried up to " << p.attempts
      << " times, boosts bought with the coins won so far before each duel). No adverts.\n"
      << "Skills aim this far from the meter's peak (0.5), scattered by this much: ";
  for (int s = 0; s < kSkillCount; ++s)
    out << (s ? ", " : "") << kSkills[s].name << " " << format("%.2f", kSkills[s].offset) << "/"
        << format("%.2f", kSkills[s].jitter);
  out << ".\n";
  for (int l = 0; l < p.levels; ++l) {
    const LevelFacts& f = t.levels[static_cast<std::size_t>(l)];
    out << "\nLevel " << l + 1 << (f.title.empty() ? "" : " \"" + f.title + "\"") << ": opponent " << f.opponentHealth
        << " health, blows " << f.lowDamage << "-" << f.highDamage << ", "
        << (f.timeLimit ? "time limit " + std::to_string(f.timeLimit) + " s" : std::string("no time limit")) << "\n";
    out << "  player   boosts  duels  reached   won  time up  turns  length s  payout  coins/min  health/power\n";
    for (int s = 0; s < kSkillCount; ++s)
      for (int b = 0; b < 2; ++b) {
        const BalanceCell& c = t.cells[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)][b];
        out << "  " << pad(kSkills[s].name, 8, false) << " " << pad(b ? "bought" : "none", 6, false) << " "
            << pad(std::to_string(c.duels), 6);
        // Lone duels belong to no campaign, so they show a dash. Otherwise 25 of 50 campaigns
        // gives 50%; the max avoids a division by zero when no campaigns were asked for.
        out << "  " << pad(b ? format("%.0f%%", 100.0 * c.reached / std::max(1, p.campaigns)) : "-", 7);
        // Returns to the loop before the divisions by n below. The dashes are spaced by hand to
        // sit under the headings, so they have to move with the column widths.
        if (c.duels == 0) {
          out << "      -        -      -         -       -          -             -\n";
          continue;
        }
        const double n = c.duels;
        // Coins per minute divides total coins by total time, so long duels weigh more than in a
        // mean of each duel's rate: 300 coins in 120 seconds gives 150.
        out << "  " << pad(format("%.0f%%", 100.0 * c.winRate()), 4) << "  "
            << pad(format("%.0f%%", 100.0 * c.timeUps / n), 7) << "  " << pad(format("%.1f", c.turns / n), 5) << "  "
            << pad(format("%.1f", c.seconds / n), 8) << "  " << pad(format("%.0f", c.payout / n), 6) << "  "
            << pad(c.seconds > 0 ? format("%.0f", c.payout / (c.seconds / 60.0)) : "-", 9) << "  "
            << pad(format("%.0f", c.health / n) + "/" + format("%.0f", c.power / n), 12) << "\n";
      }
  }
  // The speed is given as 0 when no time was measured, which avoids dividing by zero.
  out << "\n"
      << t.duels << " duels in " << format("%.1f", t.realSeconds) << " s on " << t.workers << " workers ("
      << format("%.0f", t.realSeconds > 0 ? t.duels / t.realSeconds : 0) << " duels a second)\n";
}

}  // namespace app
