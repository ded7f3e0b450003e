// One headless frame of a running scene: small_island with the hero running
// (turning every 90 frames, so he keeps running inside the first view block)
// and the menu at rest.
#include <benchmark/benchmark.h>

#include "benchmarks/bench_world.h"

namespace {

void SmallIslandFrameHeroRunning(benchmark::State& state) {
  bench::BenchWorld world;
  world.Enter("small_island");
  bool right = true;
  world.Press("Right");
  long long frame = 0;
  for (auto _ : state) {
    if (++frame % 90 == 0) {
      world.Release(right ? "Right" : "Left");
      right = !right;
      world.Press(right ? "Right" : "Left");
    }
    world.engine().RunFrame(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SmallIslandFrameHeroRunning)->Unit(benchmark::kMicrosecond);

void MenuFrame(benchmark::State& state) {
  bench::BenchWorld world;
  world.Enter("menu");
  for (auto _ : state) world.engine().RunFrame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
