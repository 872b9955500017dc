#pragma once
#include "app/state.h"

namespace engine {
class Engine;
}

namespace app {

// The "duel" section of the state line: the class-level duel state, both
// fighters' health and full health, the player's strength and the meter.
// Null (left out) when the loaded scene holds no duel referee.
Json duelState(engine::Engine& e);

}  // namespace app
