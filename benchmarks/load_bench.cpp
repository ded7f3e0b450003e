// Loading small_island: the scene file read, its objects made and woken, and
// the frame that runs their Starts.
#include <benchmark/benchmark.h>

#include "benchmarks/bench_world.h"
#include "engine/core/world.h"

namespace {

void LoadSmallIsland(benchmark::State& state) {
  bench::BenchWorld world;
  world.Enter("empty");
  for (auto _ : state) {
    eng::LoadScene("small_island");
    world.engine().RunFrame(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LoadSmallIsland)->Unit(benchmark::kMillisecond);

}  // namespace
