#pragma once
// The state line's "spoken" section: what the game said in words lately.
#include "app/state.h"

namespace engine {
class Engine;
}

namespace app {

// The last few announcements, oldest first; null before the first.
Json spokenState(engine::Engine& e);

}  // namespace app
