#pragma once
// A duel started straight from a given progress, as a run that has been
// through the menus starts one: the record in memory as the first scene
// would have loaded it, the bridge holding the menus' picks, then the
// gameplay scene built and through its first frame. The balance report, the
// duel benchmark and the tests start their duels here.
#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

// The progress a duel starts from (and, for the balance report, ends with).
struct Progress {
  std::int32_t level = 1, coins = 0, health = 100, power = 40, healthPrice = 50, powerPrice = 50;
};

// What the menus picked before play.
struct Picks {
  std::optional<int> level;  // a level picked for play; none: a run that opens on the gameplay scene
  int fighter = 0;           // a fighter picked on the selection screen (number from 1); 0: none
};

// Needs the game's scenes registered with the engine.
void startDuelAt(engine::Engine& engine, const Progress& progress, const Picks& picks = {});

}  // namespace app
