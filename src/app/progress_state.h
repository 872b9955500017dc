#pragma once
// The state line's "save" and "bridge" sections.
#include "app/state.h"

namespace engine {
class Engine;
}

namespace app {

// The record as the save file holds it; null while there is no record.
Json saveState(engine::Engine& e);
// Every GameManager field in declaration order; GameStatus null while absent.
Json bridgeState(engine::Engine& e);

}  // namespace app
