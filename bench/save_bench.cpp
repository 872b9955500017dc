// A save (digest, serialisation, crash-safe write with its fsyncs) followed by
// a load (read, parse, digest check) of the progress file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"

namespace {

void SaveThenLoad(benchmark::State& state) {
  engine::Log::setConsole(false);  // each load writes an info line
  const auto dir = std::filesystem::temp_directory_path() / "slapduel-bench-save";
  std::filesystem::remove_all(dir);
  engine::Paths::setDataDir(dir.string());
  SaveData::Instance = std::make_unique<SaveData>(12, 4500, 180, 75, 0, 0, 250, 300);
  engine::Engine run;
  for (auto _ : state) {
    Velk_SaveLoad::SaveProgress(run);
    Velk_SaveLoad::LoadProgress(run);
    benchmark::DoNotOptimize(SaveData::Instance->Coins);
  }
  if (SaveData::Instance->Coins != 4500) state.SkipWithError("the progress did not survive the round trip");
  SaveData::Instance.reset();
  std::filesystem::remove_all(dir);
  engine::Log::setConsole(true);
}
BENCHMARK(SaveThenLoad)->Unit(benchmark::kMillisecond);

void SaveDigestOnly(benchmark::State& state) {
  SaveData::Instance = std::make_unique<SaveData>(12, 4500, 180, 75, 0, 0, 250, 300);
  for (auto _ : state) benchmark::DoNotOptimize(Velk_SaveLoad::HashGenerator(Velk_SaveLoad::SaveObjectJSON()));
  SaveData::Instance.reset();
}
BENCHMARK(SaveDigestOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
