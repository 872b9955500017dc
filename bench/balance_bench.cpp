// One duel of the balance report, as a worker plays it: a fresh run's class
// state, the gameplay scene of the level, the simulated careful player. The
// whole report's figure on many cores is bench/balance_speedup.sh.
#include <benchmark/benchmark.h>

#include "app/balance_duel.h"
#include "app/balance_plan.h"
#include "app/replay_setup.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace {

void BalanceDuel(benchmark::State& state) {
  engine::Log::setConsole(false);
  app::TempFolder folder;  // the duels' saves
  if (!folder.createInMemory("slapduel-bench")) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::Paths::setDataDir(folder.path());
  app::Progress p;
  p.level = static_cast<int>(state.range(0));
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(app::playBalanceDuel(p, app::kSkills[1], false, seed++).seconds);
  state.counters["duels_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  engine::Log::setConsole(true);
}
BENCHMARK(BalanceDuel)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
