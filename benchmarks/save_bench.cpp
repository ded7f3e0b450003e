// Writing the save file as a first start fills it (default bindings, the
// language and five default slots) with the cipher on.
#include <benchmark/benchmark.h>

#include <memory>

#include "benchmarks/bench_world.h"
#include "services/input/model_input.h"
#include "services/save/json_parser.h"

namespace {

void SaveFiveSlotsEnciphered(benchmark::State& state) {
  bench::BenchWorld world;
  auto store = std::make_shared<JsonParser>();
  store->SetFolderOverride(world.dataDir());
  store->isCrypt = true;
  store->isLog = false;
  auto input = std::make_shared<ModelInput>();
  input->Init(store.get());
  store->SettingsLanguageInitialize("en");
  store->SlotsInitialize(5);
  for (auto _ : state) benchmark::DoNotOptimize(store->SaveData());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SaveFiveSlotsEnciphered)->Unit(benchmark::kMicrosecond);

}  // namespace
