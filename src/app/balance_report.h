#pragma once
// The balance report as text: a table per level (the opponent, then one row
// per skill with and without boosts), and the chart of the win rates.
#include <iosfwd>
#include <string>

#include "app/balance_plan.h"

namespace app {

void printBalanceTable(std::ostream& out, const BalanceTable& table);
// A PNG of the win rate by level, a line per skill, solid without boosts and
// dashed with them. False with a message.
bool drawBalanceChart(const BalanceTable& table, const std::string& path, std::string& error);

}  // namespace app
