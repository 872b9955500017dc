#pragma once
// The state line's "save", "bridge" and "stars" sections.
#include "app/state.h"

namespace engine {
class Engine;
}

namespace app {

// The record as the save file holds it; null while there is no record.
Json saveState(engine::Engine& e);
// Every GameManager field in declaration order; GameStatus null while absent.
Json bridgeState(engine::Engine& e);
// The best stars of each won level, {"1": 3, ...}; null while there is no record.
Json starsState(engine::Engine& e);

}  // namespace app
