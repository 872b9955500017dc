#pragma once
// --replay FILE: plays a recording back into an engine set up as the
// recorded run was (same seed, options, content and starting files), frame
// for frame, feeding each input at the moment it came. Live input is ignored
// meanwhile. Prints the final state line and tells whether it is the
// recorded one.
#include <iosfwd>

#include "app/replay_file.h"

namespace engine {
class Engine;
}

namespace app {

class StateSections;

struct ReplayOptions {
  // In a window: keep to the recorded frames' real time, so that it can be watched.
  bool realTime = false;
};

// The final state line is the run's sections (state). The exit status: 0 when the run ends on the recorded state, 3
// when it went another way (an input that could not be given, another final state).
int playReplay(engine::Engine& engine, const StateSections& state, const Replay& replay, const ReplayOptions& options,
               std::ostream& out, std::ostream& err);

// What differs between the build and content of the recording and this run,
// as lines for the player ("" when nothing does).
std::string replayMismatch(const ReplayStart& recorded, const std::string& build, const std::string& content);

}  // namespace app
