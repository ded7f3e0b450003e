// Starting small_island's theme through SDL_mixer (the dummy driver ./bench
// sets): what the first play of a level's music costs, from the file on disk
// to a sounding voice. /0 decodes the whole file into memory first, as the
// effects are; /1 opens it as a stream, as the game plays its themes.
#include <benchmark/benchmark.h>

#include "benchmarks/bench_world.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sdl_audio_backend.h"

namespace {

void StartSmallIslandTheme(benchmark::State& state) {
  bench::BenchWorld world;
  auto shipped = eng::AudioClip::Load("theme_small_island");
  auto backend = eng::SdlAudioBackend::Open();
  if (!shipped || !backend) {
    state.SkipWithError("no theme file or no audio device");
    return;
  }
  for (auto _ : state) {
    // A fresh clip each time, so nothing a previous play prepared is reused.
    auto clip = std::make_shared<eng::AudioClip>(shipped->name(), shipped->path(), shipped->lengthSeconds());
    clip->setStreamed(state.range(0) != 0);
    eng::VoiceId voice = backend->Play(clip, 1, true);
    if (!voice) state.SkipWithError("the theme did not start");
    backend->Stop(voice);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StartSmallIslandTheme)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
