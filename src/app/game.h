#pragma once
#include <iosfwd>

#include "app/options.h"

namespace app {

// Runs the game as the options say; answers the process's exit status.
int runGame(const Options& options, std::istream& scriptIn, std::ostream& out, std::ostream& err);

}  // namespace app
