#pragma once
// `slapduel balance`: plays many duels of every level with the game's own
// rules, headless and in parallel, for players of several skills, with and
// without boosts, and prints a table per level (and, with --png, a chart).
#include <iosfwd>

namespace app {

// argv[0] is "balance". Answers the exit status (2 for a usage error or
// broken content, 1 when the duels could not be played).
int runBalance(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace app
