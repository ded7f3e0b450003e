#include "effect_clips.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "instruments.h"
#include "tone.h"

namespace synth {
namespace {

// The effects are built from the same parts as the themes (the bell, the
// plucked string, the drum kit, filtered noise) plus gliding tones for the
// sweeps, so they sit in the music's world.

Samples Mix(std::initializer_list<Tone> tones) {
  Samples out;
  for (const Tone& tone : tones) AddTone(out, tone);
  return out;
}

// Adds `part` at `seconds`, growing the clip, or wrapping round a loop.
void Place(Samples& out, const Samples& part, double seconds, double gain = 1.0, bool wrap = false) {
  const auto first = static_cast<std::size_t>(SecondsToSamples(seconds));
  if (!wrap && out.size() < first + part.size()) out.resize(first + part.size(), 0.0f);
  if (out.empty()) return;
  for (std::size_t i = 0; i < part.size(); ++i) {
    out[(first + i) % out.size()] += static_cast<float>(gain) * part[i];
  }
}

Samples Note(const char* timbre, int midi, double seconds, double velocity = 1.0, std::uint32_t seed = 1) {
  return RenderNote({.timbre = timbre, .hz = MidiToHz(midi), .seconds = seconds, .velocity = velocity,
                     .seed = seed});
}

// White noise through a low-pass whose cutoff glides from `fromHz` to `toHz`,
// shaped by an attack and an exponential fall: puffs, whooshes and rumbles.
Samples SweptNoise(double seconds, double fromHz, double toHz, double attack, double decay,
                   std::uint32_t seed) {
  Samples out(static_cast<std::size_t>(SecondsToSamples(seconds)));
  NoiseSource noise(seed);
  float low = 0.0f, lower = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
    const auto a = static_cast<float>(1.0 - std::exp(-2.0 * 3.14159265 * hz / kSampleRate));
    low += a * (noise.Next() - low);
    lower += a * (low - lower);
    const double level = (attack > 0.0 && t < attack ? t / attack : 1.0) * std::exp(-decay * t);
    out[i] = static_cast<float>(2.0 * lower * level * std::min(1.0, (seconds - t) / 0.01));
  }
  return out;
}

// Cuts a clip to `seconds` with a short fade, for bells that would ring on
// and keep a pooled effect source busy long after the moment has passed.
void Trim(Samples& out, double seconds) {
  out.resize(std::min(out.size(), static_cast<std::size_t>(SecondsToSamples(seconds))));
  FadeEdges(out, 0.0, 0.12);
}

// Arpeggiated bells with a plucked string under each note: the pickups.
Samples BellRun(std::initializer_list<int> midiNotes, double spacing, double lastSeconds) {
  Samples out;
  int index = 0;
  const int count = static_cast<int>(midiNotes.size());
  for (int midi : midiNotes) {
    const bool last = index == count - 1;
    const double at = index * spacing;
    Place(out, Note("bell", midi, last ? lastSeconds : spacing, 1.0), at, 0.7);
    Place(out, Note("pluck", midi - 12, spacing, 1.0, 40u + static_cast<unsigned>(index)), at, 0.45);
    ++index;
  }
  Trim(out, (count - 1) * spacing + lastSeconds);
  return out;
}

Samples Shot(std::vector<std::string>&) {
  // A bright "pew": a falling pulse, softened, with a puff of air.
  Samples out = Mix({{.wave = Wave::Square, .durationSeconds = 0.12, .startHz = 1400, .endHz = 420,
                      .volume = 0.5, .decayPerSecond = 14, .duty = 0.3}});
  LowPass(out, 5000.0);
  Place(out, SweptNoise(0.05, 6000, 1500, 0.001, 40, 3), 0.0, 0.5);
  return out;
}

Samples Shot3(std::vector<std::string>&) {
  // Three quick pews, each a little lower.
  Samples out;
  for (int i = 0; i < 3; ++i) {
    Samples pew = Mix({{.wave = Wave::Square, .durationSeconds = 0.08, .startHz = 1300.0 - i * 120.0,
                        .endHz = 380, .volume = 0.45, .decayPerSecond = 16, .duty = 0.3}});
    LowPass(pew, 5000.0);
    Place(pew, SweptNoise(0.04, 5000, 1500, 0.001, 50, 15u + static_cast<unsigned>(i)), 0.0, 0.4);
    Place(out, pew, i * 0.06);
  }
  return out;
}

Samples ShotTank(std::vector<std::string>&) {
  // A cannon: a deep kick, a blast of low noise and a short ring of metal.
  Samples out = RenderDrum('k', 1.3, 25);
  Place(out, SweptNoise(0.45, 3000, 250, 0.002, 7, 26), 0.0, 0.9);
  Place(out, Mix({{.wave = Wave::Sine, .durationSeconds = 0.5, .startHz = 90, .endHz = 35,
                   .volume = 0.7, .attackSeconds = 0.001, .decayPerSecond = 6}}), 0.0);
  return out;
}

Samples Laser(std::vector<std::string>&) {
  // A zap: a falling saw with a fast wobble, ringing into an FM bell.
  Samples out = Mix({{.wave = Wave::Saw, .durationSeconds = 0.25, .startHz = 1800, .endHz = 220,
                      .volume = 0.4, .decayPerSecond = 6, .vibratoHz = 40, .vibratoDepth = 0.05}});
  LowPass(out, 6000.0);
  Place(out, Note("bell", 96, 0.05, 0.8), 0.0, 0.35);
  Trim(out, 0.35);
  return out;
}

Samples Swing(std::vector<std::string>&) {
  // A whoosh: noise whose colour rises and falls with the swing.
  Samples out = SweptNoise(0.14, 400, 3500, 0.06, 2, 32);
  Place(out, SweptNoise(0.16, 3500, 500, 0.0, 12, 33), 0.14, 0.8);
  return out;
}

Samples Jump(std::vector<std::string>&) {
  // A soft rising hop with the scuff of the push-off.
  Samples out = Mix({{.wave = Wave::Sine, .durationSeconds = 0.18, .startHz = 230, .endHz = 620,
                      .volume = 0.55, .decayPerSecond = 6},
                     {.wave = Wave::Triangle, .durationSeconds = 0.14, .startHz = 460, .endHz = 1240,
                      .volume = 0.18, .decayPerSecond = 10}});
  Place(out, SweptNoise(0.05, 2500, 800, 0.002, 40, 4), 0.0, 0.4);
  return out;
}

Samples JumpCane(std::vector<std::string>&) {
  // A spring: the cane's twang, then a wobbling rise.
  Samples out = Mix({{.wave = Wave::Sine, .durationSeconds = 0.36, .startHz = 180, .endHz = 760,
                      .volume = 0.55, .decayPerSecond = 4, .vibratoHz = 14, .vibratoDepth = 0.08}});
  Place(out, Note("pluck", 43, 0.25, 1.2, 5), 0.0, 0.8);
  return out;
}

Samples CheckPoint(std::vector<std::string>&) {
  // A bright bell chord rolled upwards: the flag is up.
  return BellRun({72, 76, 79, 84}, 0.07, 0.6);
}

Samples GetXk(std::vector<std::string>&) {
  // The coin: two bells, the second a fourth up.
  return BellRun({83, 88}, 0.07, 0.35);
}

Samples GetHp(std::vector<std::string>&) {
  return BellRun({81, 88}, 0.09, 0.4);
}

Samples GetHpUp(std::vector<std::string>&) {
  return BellRun({72, 76, 79, 84, 88}, 0.06, 0.6);
}

Samples GetEnergy(std::vector<std::string>&) {
  // Charging up: a rising shimmer over a run of bells.
  Samples out = Mix({{.wave = Wave::Square, .durationSeconds = 0.32, .startHz = 400, .endHz = 1600,
                      .volume = 0.3, .decayPerSecond = 3, .duty = 0.25, .tremoloHz = 30,
                      .tremoloDepth = 0.6}});
  LowPass(out, 4500.0);
  Place(out, BellRun({79, 86, 91}, 0.08, 0.3), 0.05, 0.8);
  Trim(out, 0.55);
  return out;
}

Samples EnemyDamage(std::vector<std::string>&) {
  // A thwack: a snare hit with a dropping grunt.
  Samples out = RenderDrum('s', 1.0, 11);
  Place(out, Mix({{.wave = Wave::Square, .durationSeconds = 0.1, .startHz = 240, .endHz = 110,
                   .volume = 0.3, .decayPerSecond = 15}}), 0.0);
  LowPass(out, 7000.0);
  return out;
}

Samples EnemyDead(std::vector<std::string>&) {
  // A falling "poof" that scatters into dust.
  Samples out = Mix({{.wave = Wave::Square, .durationSeconds = 0.45, .startHz = 600, .endHz = 60,
                      .volume = 0.35, .decayPerSecond = 4}});
  LowPass(out, 3000.0);
  Place(out, SweptNoise(0.45, 4000, 300, 0.01, 6, 12), 0.05, 0.8);
  Place(out, RenderDrum('t', 0.8, 13), 0.0, 0.6);
  return out;
}

Samples PlayerDamage(std::vector<std::string>&) {
  // A hurt: a sharp hit and a sour falling tone.
  Samples out = Mix({{.wave = Wave::Saw, .durationSeconds = 0.3, .startHz = 520, .endHz = 130,
                      .volume = 0.4, .decayPerSecond = 6}});
  LowPass(out, 2500.0);
  Place(out, RenderDrum('s', 0.8, 14), 0.0, 0.7);
  return out;
}

Samples FailHit(std::vector<std::string>&) {
  // A shot bouncing off armour: a high metal ping and a click.
  Samples out = Note("bell", 98, 0.05, 1.0);
  Place(out, Mix({{.wave = Wave::Sine, .durationSeconds = 0.24, .startHz = 3150, .endHz = 3100,
                   .volume = 0.2, .attackSeconds = 0.001, .decayPerSecond = 20}}), 0.0);
  Place(out, RenderDrum('r', 1.0, 13), 0.0, 0.8);
  Trim(out, 0.4);
  return out;
}

Samples DynamicPlatform(std::vector<std::string>&) {
  // A mechanism starting: a low clunk and a rising whirr.
  Samples out = Note("pluck", 40, 0.15, 1.0, 17);
  Place(out, Mix({{.wave = Wave::Triangle, .durationSeconds = 0.2, .startHz = 200, .endHz = 520,
                   .volume = 0.35, .decayPerSecond = 8}}), 0.03);
  Place(out, RenderDrum('t', 0.6, 16), 0.0, 0.6);
  return out;
}

Samples GroundFail(std::vector<std::string>&) {
  // Ground giving way: a dull thud and a crumble.
  Samples out = RenderDrum('t', 1.0, 18);
  Place(out, SweptNoise(0.2, 1500, 300, 0.002, 14, 18), 0.0, 0.8);
  return out;
}

Samples Rubble(std::uint32_t seed) {
  // Falling debris: a few small clicks of stone.
  Samples out;
  const double debris[] = {0.08, 0.17, 0.29, 0.4};
  for (double at : debris) Place(out, RenderDrum('r', 0.6, seed++), at, 0.6);
  return out;
}

Samples GroundCrash(std::vector<std::string>&) {
  // The ground breaks: a crack, a low boom and rubble.
  Samples out = SweptNoise(0.6, 2500, 200, 0.002, 5, 19);
  Place(out, RenderDrum('k', 1.0, 19), 0.0, 0.8);
  Place(out, Rubble(20), 0.0);
  return out;
}

Samples Explosion(std::vector<std::string>&) {
  // A boom: a sinking low tone, a roar of noise closing down and a crash.
  Samples out = SweptNoise(1.0, 3000, 120, 0.003, 3.5, 26);
  Place(out, Mix({{.wave = Wave::Sine, .durationSeconds = 0.7, .startHz = 100, .endHz = 30,
                   .volume = 0.9, .attackSeconds = 0.002, .decayPerSecond = 4.5}}), 0.0);
  Place(out, RenderDrum('k', 1.2, 27), 0.0, 0.8);
  Samples crash = RenderDrum('c', 0.6, 28);
  crash.resize(static_cast<std::size_t>(SecondsToSamples(0.9)));
  FadeEdges(crash, 0.0, 0.3);
  Place(out, crash, 0.0, 0.5);
  return out;
}

// A seamless rumble of `seconds`: filtered noise whose end is faded over its
// start, so it repeats without a step.
Samples LoopedRumble(double seconds, double cutoffHz, std::uint32_t seed) {
  const std::size_t length = static_cast<std::size_t>(SecondsToSamples(seconds));
  const std::size_t fade = length / 4;
  Samples noise = SweptNoise(seconds * 1.25 + 0.02, cutoffHz, cutoffHz, 0.0, 0.0, seed);
  Samples out(length);
  for (std::size_t i = 0; i < length; ++i) {
    out[i] = noise[i];
    if (i < fade) {
      const float in = static_cast<float>(i) / static_cast<float>(fade);
      out[i] = noise[i] * in + noise[length + i] * (1.0f - in);
    }
  }
  return out;
}

Samples TrolleyLoop(std::vector<std::string>&) {
  // Wheels rumbling on rails, with the clack of two rail joints per loop.
  constexpr double kLoop = 0.8;
  Samples out = LoopedRumble(kLoop, 300.0, 27);
  for (float& s : out) s *= 0.6f;
  for (double at : {0.0, kLoop / 2}) {
    Place(out, RenderDrum('r', 0.9, 28), at, 0.7, true);
    Place(out, RenderDrum('t', 0.5, 29), at + 0.03, 0.5, true);
  }
  return out;
}

Samples TrolleyStop(std::vector<std::string>&) {
  // Brakes: a squeal over a clunk and a hiss.
  Samples out = Mix({{.wave = Wave::Sine, .durationSeconds = 0.35, .startHz = 1800, .endHz = 1500,
                      .volume = 0.2, .decayPerSecond = 5, .vibratoHz = 18, .vibratoDepth = 0.01}});
  Place(out, RenderDrum('t', 1.0, 30), 0.0, 0.8);
  Place(out, SweptNoise(0.3, 3000, 600, 0.002, 10, 30), 0.0, 0.6);
  return out;
}

Samples StoneFall(std::vector<std::string>&) {
  // A stone dropping: a falling whistle over a grinding of pebbles.
  Samples out = Mix({{.wave = Wave::Sine, .durationSeconds = 0.5, .startHz = 1400, .endHz = 500,
                      .volume = 0.3, .attackSeconds = 0.05, .releaseSeconds = 0.05}});
  Place(out, SweptNoise(0.5, 900, 400, 0.05, 2, 31), 0.0, 0.6);
  return out;
}

Samples StoneHit(std::vector<std::string>&) {
  // A stone landing: a heavy thud, gravel, a few bouncing bits.
  Samples out = RenderDrum('k', 1.0, 31);
  Place(out, SweptNoise(0.2, 2000, 300, 0.001, 18, 31), 0.0, 0.8);
  Place(out, Rubble(32), 0.0, 0.7);
  return out;
}

Samples LetterLoop(std::vector<std::string>&) {
  // The speaker dialog types one letter every 0.05 s; one soft key tick per
  // letter keeps the loop in step with the text, whatever phrase is typing.
  constexpr double kLetter = 0.05;
  const double pitches[] = {1800, 1500, 1700, 1400};
  Samples out(static_cast<std::size_t>(SecondsToSamples(kLetter * 4)), 0.0f);
  for (int i = 0; i < 4; ++i) {
    AddTone(out, {.wave = Wave::Square, .startSeconds = i * kLetter, .durationSeconds = 0.014,
                  .startHz = pitches[i], .endHz = pitches[i] * 0.8, .volume = 0.3,
                  .attackSeconds = 0.0005, .decayPerSecond = 120, .releaseSeconds = 0.004},
            true);
    Samples tick = RenderDrum('r', 0.5, 34u + static_cast<unsigned>(i));
    tick.resize(static_cast<std::size_t>(SecondsToSamples(0.02)));
    FadeEdges(tick, 0.0, 0.005);
    Place(out, tick, i * kLetter, 0.6, true);
  }
  return out;
}

ClipRecipe Effect(std::string name, Samples (*render)(std::vector<std::string>&), bool loops = false) {
  return ClipRecipe{std::move(name), loops, 0.89f, render};
}

}  // namespace

std::vector<ClipRecipe> EffectClips() {
  return {
      Effect("shot", Shot),
      Effect("get_xk", GetXk),
      Effect("jump", Jump),
      Effect("jump_cane", JumpCane),
      Effect("check_point", CheckPoint),
      Effect("enemy_damage", EnemyDamage),
      Effect("enemy_dead", EnemyDead),
      Effect("fail_hit", FailHit),
      Effect("get_energy", GetEnergy),
      Effect("get_hp", GetHp),
      Effect("get_hp_up", GetHpUp),
      Effect("player_damage", PlayerDamage),
      Effect("shot_3", Shot3),
      Effect("dynamic_platform", DynamicPlatform),
      Effect("ground_fail", GroundFail),
      Effect("ground_crash", GroundCrash),
      Effect("shot_tank", ShotTank),
      Effect("explosion", Explosion),
      Effect("trolley_loop", TrolleyLoop, true),
      Effect("trolley_stop", TrolleyStop),
      Effect("stone_fall", StoneFall),
      Effect("stone_hit", StoneHit),
      Effect("swing", Swing),
      Effect("laser", Laser),
      Effect("letter_loop", LetterLoop, true),
  };
}

}  // namespace synth
