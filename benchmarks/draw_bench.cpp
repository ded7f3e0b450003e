// Drawing one full frame of small_island to the headless surface: the clear,
// the sprites, the UI layers and the software renderer's flush.
#include <benchmark/benchmark.h>

#include "benchmarks/bench_world.h"
#include "engine/render/render_system.h"

namespace {

void DrawSmallIslandFrame(benchmark::State& state) {
  bench::BenchWorld world;
  world.Enter("small_island");
  auto& render = world.engine().GetSystem<eng::RenderSystem>();
  for (auto _ : state) render.RenderNow();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawSmallIslandFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
