// A whole slap duel played headless, as the game runs it: the gameplay scene
// is built, the intro runs, the player taps at set moments of each open turn
// and the opponent answers until one fighter is knocked out and the end panel
// shows. Counters: game seconds simulated per duel and the share of real time.
#include <benchmark/benchmark.h>

#include "app/duel_start.h"
#include "duel/player_controller.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "scenes/scenes.h"

namespace {

// Plays one duel on `level`; answers the game seconds it took. The content
// stays loaded from one duel to the next, as in a game that plays many.
double playDuel(int level) {
  engine::Engine e;
  e.random().seed(7);
  scenes::registerAll(e);
  app::startDuelAt(e, {.level = level});
  engine::GameObject* tapSurface = e.find("touchPannel");
  engine::Button* tap = tapSurface->getComponent<engine::Button>();
  engine::GameObject* panels[2] = {e.find("completePannel"), e.find("failPannel")};
  int aimed = 0;
  while (!panels[0]->activeSelf() && !panels[1]->activeSelf() && e.time() < 300) {
    e.step();
    // Taps 0.6 s into each open turn.
    if (playerController::action && tapSurface->activeInHierarchy() && ++aimed == 36) {
      tap->press();
      aimed = 0;
    }
  }
  return e.time();
}

void WholeDuel(benchmark::State& state) {
  engine::Log::setConsole(false);
  const int level = static_cast<int>(state.range(0));
  double gameSeconds = 0;
  for (auto _ : state) gameSeconds = playDuel(level);
  state.counters["game_s"] = gameSeconds;
  state.counters["x_realtime"] =
      benchmark::Counter(gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeDuel)->Arg(5)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
