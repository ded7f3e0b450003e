// One headless frame of small_island with a crowd of moving bodies added:
// half hoppers (the shipped enemy_hopper template, hopping by its animator)
// and half enemy bullets (bullet_enemy, flown by their BulletAction and
// turned back every two seconds so they stay over the island). The crowd
// floats in a grid above the level, away from the hero and the ground, so
// every body moves every frame and none dies. The argument is the crowd's
// size; the time per frame should grow no faster than the crowd.
#include <benchmark/benchmark.h>

#include <vector>

#include "benchmarks/bench_world.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "gameplay/projectiles/bullet_action.h"
#include "services/common/object_names.h"

namespace {

constexpr int kColumns = 50;
constexpr float kSpacing = 0.5f;
constexpr float kCrowdBottom = 8.0f;
constexpr float kBulletStep = 0.004f;  // world units per fixed step
constexpr int kTurnEveryFrames = 120;
constexpr float kEndlessLife = 1e9f;

eng::Vec3 GridPlace(int index) {
  return {-4.0f + kSpacing * static_cast<float>(index % kColumns),
          kCrowdBottom + kSpacing * static_cast<float>(index / kColumns), 0};
}

// Places count bodies from the templates under the level root; returns the
// bullets' actions so that the run can turn them.
std::vector<BulletAction*> AddCrowd(int count) {
  eng::GameObject* root = eng::Find(ObjectNames::kLevelRoot);
  eng::GameObject* hopper = eng::GetTemplate("enemy_hopper");
  eng::GameObject* bullet = eng::GetTemplate("bullet_enemy");
  std::vector<BulletAction*> bullets;
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 0) {
      eng::Instantiate(hopper, GridPlace(i), 0, root);
      continue;
    }
    eng::GameObject* shot = eng::Instantiate(bullet, GridPlace(i), 0, root);
    auto* action = shot->GetComponent<BulletAction>();
    action->SetParam(kEndlessLife, {kBulletStep, 0}, nullptr);
    bullets.push_back(action);
  }
  return bullets;
}

void SmallIslandFrameWithMovingBodies(benchmark::State& state) {
  bench::BenchWorld world;
  world.Enter("small_island");
  std::vector<BulletAction*> bullets = AddCrowd(static_cast<int>(state.range(0)));
  world.engine().RunFrames(2);  // the crowd's Starts
  float direction = 1;
  long long frame = 0;
  for (auto _ : state) {
    if (++frame % kTurnEveryFrames == 0) {
      direction = -direction;
      for (BulletAction* b : bullets) b->SetParam(kEndlessLife, {direction * kBulletStep, 0}, nullptr);
    }
    world.engine().RunFrame(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["bullets_alive"] = eng::CountLive<BulletAction>();
}
BENCHMARK(SmallIslandFrameWithMovingBodies)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
