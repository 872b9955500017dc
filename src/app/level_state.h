#pragma once
// The state line's "level" section: the level controller of the gameplay scene.
#include "app/state.h"

namespace engine {
class Engine;
}

namespace app {

// The level being played, its countdown and its tasks; null outside the gameplay scene.
Json levelState(engine::Engine& e);

}  // namespace app
