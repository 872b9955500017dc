// One headless frame of an empty scene: the fixed cost of the loop itself.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

void EmptyFrame(benchmark::State& state) {
  engine::Engine e;
  e.registerScene("Empty", [](engine::Engine&) {});
  e.loadScene("Empty");
  e.step();
  for (auto _ : state) e.step(1.0 / 60.0);
  benchmark::DoNotOptimize(e.frameCount());
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kNanosecond);

}  // namespace
