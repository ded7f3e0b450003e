#include "effect_clips.h"

#include <initializer_list>

#include "tone.h"

namespace synth {
namespace {

Samples Mix(std::initializer_list<Tone> tones) {
  Samples out;
  for (const Tone& tone : tones) AddTone(out, tone);
  return out;
}

// A loop keeps its exact length and wraps every tone around it.
Samples MixLoop(double seconds, std::initializer_list<Tone> tones) {
  Samples out(static_cast<std::size_t>(SecondsToSamples(seconds)), 0.0f);
  for (const Tone& tone : tones) AddTone(out, tone, true);
  return out;
}

// A quick run of notes, each `spacing` after the last; the final note rings on.
Samples Arpeggio(std::initializer_list<int> midiNotes, double spacing, double lastSeconds,
                 Wave wave, double volume) {
  Samples out;
  int index = 0;
  const int count = static_cast<int>(midiNotes.size());
  for (int midi : midiNotes) {
    const bool last = index == count - 1;
    const double hz = MidiToHz(midi);
    AddTone(out, {.wave = wave, .startSeconds = index * spacing,
                  .durationSeconds = last ? lastSeconds : spacing * 1.6, .startHz = hz, .endHz = hz,
                  .volume = volume, .decayPerSecond = last ? 5.0 : 12.0, .duty = 0.25,
                  .vibratoHz = last ? 6.0 : 0.0, .vibratoDepth = last ? 0.01 : 0.0});
    // A sine an octave up gives the pickups their sparkle.
    AddTone(out, {.wave = Wave::Sine, .startSeconds = index * spacing,
                  .durationSeconds = last ? lastSeconds : spacing * 1.6, .startHz = hz * 2.0,
                  .endHz = hz * 2.0, .volume = volume * 0.35, .decayPerSecond = 9.0});
    ++index;
  }
  return out;
}

Samples Shot(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Square, .durationSeconds = 0.09, .startHz = 1200, .endHz = 500,
               .volume = 0.5, .decayPerSecond = 10, .duty = 0.25}});
}

Samples GetXk(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Square, .durationSeconds = 0.07, .startHz = 988, .endHz = 988,
               .volume = 0.45, .releaseSeconds = 0.01},
              {.wave = Wave::Square, .startSeconds = 0.06, .durationSeconds = 0.22, .startHz = 1319,
               .endHz = 1319, .volume = 0.45, .decayPerSecond = 9}});
}

Samples Jump(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Square, .durationSeconds = 0.16, .startHz = 280, .endHz = 640,
               .volume = 0.45, .decayPerSecond = 6}});
}

Samples JumpCane(std::vector<std::string>&) {
  // A spring: a wobbling rise.
  return Mix({{.wave = Wave::Sine, .durationSeconds = 0.36, .startHz = 180, .endHz = 760,
               .volume = 0.6, .decayPerSecond = 4, .vibratoHz = 14, .vibratoDepth = 0.08},
              {.wave = Wave::Square, .durationSeconds = 0.1, .startHz = 360, .endHz = 900,
               .volume = 0.15, .decayPerSecond = 10, .duty = 0.125}});
}

Samples CheckPoint(std::vector<std::string>&) {
  return Arpeggio({72, 76, 79, 84}, 0.07, 0.35, Wave::Triangle, 0.55);
}

Samples EnemyDamage(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Noise, .durationSeconds = 0.12, .startHz = 3000, .endHz = 800,
               .volume = 0.5, .attackSeconds = 0.001, .decayPerSecond = 20, .noiseSeed = 11},
              {.wave = Wave::Square, .durationSeconds = 0.1, .startHz = 220, .endHz = 110,
               .volume = 0.35, .decayPerSecond = 15}});
}

Samples EnemyDead(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Square, .durationSeconds = 0.45, .startHz = 600, .endHz = 60,
               .volume = 0.4, .decayPerSecond = 4},
              {.wave = Wave::Noise, .durationSeconds = 0.35, .startHz = 2500, .endHz = 300,
               .volume = 0.3, .decayPerSecond = 8, .noiseSeed = 12}});
}

Samples FailHit(std::vector<std::string>&) {
  // Inharmonic partials ring like a shot bouncing off armour.
  return Mix({{.wave = Wave::Sine, .durationSeconds = 0.28, .startHz = 2200, .endHz = 2150,
               .volume = 0.35, .attackSeconds = 0.001, .decayPerSecond = 16},
              {.wave = Wave::Sine, .durationSeconds = 0.24, .startHz = 3150, .endHz = 3100,
               .volume = 0.25, .attackSeconds = 0.001, .decayPerSecond = 20},
              {.wave = Wave::Sine, .durationSeconds = 0.2, .startHz = 4730, .endHz = 4700,
               .volume = 0.15, .attackSeconds = 0.001, .decayPerSecond = 25},
              {.wave = Wave::Noise, .durationSeconds = 0.015, .startHz = 9000, .endHz = 9000,
               .volume = 0.3, .attackSeconds = 0.0005, .releaseSeconds = 0.005, .noiseSeed = 13}});
}

Samples GetEnergy(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Square, .durationSeconds = 0.3, .startHz = 400, .endHz = 1600,
               .volume = 0.4, .decayPerSecond = 3, .duty = 0.25, .tremoloHz = 30,
               .tremoloDepth = 0.6}});
}

Samples GetHp(std::vector<std::string>&) {
  return Arpeggio({81, 88}, 0.09, 0.25, Wave::Triangle, 0.55);
}

Samples GetHpUp(std::vector<std::string>&) {
  return Arpeggio({72, 76, 79, 84, 88}, 0.06, 0.45, Wave::Square, 0.3);
}

Samples PlayerDamage(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Saw, .durationSeconds = 0.3, .startHz = 500, .endHz = 120,
               .volume = 0.45, .decayPerSecond = 6},
              {.wave = Wave::Noise, .durationSeconds = 0.12, .startHz = 4000, .endHz = 1000,
               .volume = 0.3, .attackSeconds = 0.001, .decayPerSecond = 25, .noiseSeed = 14}});
}

Samples Shot3(std::vector<std::string>&) {
  Samples out;
  for (int i = 0; i < 3; ++i) {
    const double at = i * 0.055;
    AddTone(out, {.wave = Wave::Square, .startSeconds = at, .durationSeconds = 0.08,
                  .startHz = 900.0 - i * 60.0, .endHz = 300, .volume = 0.3, .decayPerSecond = 12});
    AddTone(out, {.wave = Wave::Noise, .startSeconds = at, .durationSeconds = 0.05, .startHz = 5000,
                  .endHz = 3000, .volume = 0.15, .attackSeconds = 0.001, .decayPerSecond = 30,
                  .noiseSeed = 15u + static_cast<unsigned>(i)});
  }
  return out;
}

Samples DynamicPlatform(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Sine, .durationSeconds = 0.18, .startHz = 200, .endHz = 520,
               .volume = 0.45, .decayPerSecond = 8},
              {.wave = Wave::Triangle, .durationSeconds = 0.12, .startHz = 400, .endHz = 1040,
               .volume = 0.2, .decayPerSecond = 10}});
}

Samples GroundFail(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Triangle, .durationSeconds = 0.12, .startHz = 160, .endHz = 90,
               .volume = 0.6, .attackSeconds = 0.001, .decayPerSecond = 20},
              {.wave = Wave::Noise, .durationSeconds = 0.05, .startHz = 1500, .endHz = 1500,
               .volume = 0.2, .attackSeconds = 0.001, .decayPerSecond = 50, .noiseSeed = 18}});
}

Samples GroundCrash(std::vector<std::string>& warnings) {
  Samples out = Mix({{.wave = Wave::Noise, .durationSeconds = 0.6, .startHz = 2000, .endHz = 200,
                      .volume = 0.55, .attackSeconds = 0.002, .decayPerSecond = 5, .noiseSeed = 19},
                     {.wave = Wave::Triangle, .durationSeconds = 0.3, .startHz = 90, .endHz = 45,
                      .volume = 0.5, .decayPerSecond = 8}});
  // Falling debris: a few clicks after the crack.
  const double debris[] = {0.08, 0.17, 0.29, 0.4};
  unsigned seed = 20;
  for (double at : debris) {
    AddTone(out, {.wave = Wave::Noise, .startSeconds = at, .durationSeconds = 0.03, .startHz = 4000,
                  .endHz = 3000, .volume = 0.25, .attackSeconds = 0.001, .decayPerSecond = 60,
                  .noiseSeed = seed++});
  }
  (void)warnings;
  return out;
}

Samples ShotTank(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Sine, .durationSeconds = 0.45, .startHz = 120, .endHz = 35,
               .volume = 0.8, .attackSeconds = 0.001, .decayPerSecond = 7},
              {.wave = Wave::Noise, .durationSeconds = 0.3, .startHz = 3000, .endHz = 400,
               .volume = 0.45, .attackSeconds = 0.001, .decayPerSecond = 10, .noiseSeed = 25},
              {.wave = Wave::Square, .durationSeconds = 0.06, .startHz = 500, .endHz = 200,
               .volume = 0.2, .decayPerSecond = 20}});
}

Samples Explosion(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Noise, .durationSeconds = 0.9, .startHz = 2500, .endHz = 120,
               .volume = 0.6, .attackSeconds = 0.002, .decayPerSecond = 4, .noiseSeed = 26},
              {.wave = Wave::Sine, .durationSeconds = 0.6, .startHz = 90, .endHz = 30,
               .volume = 0.7, .attackSeconds = 0.002, .decayPerSecond = 5}});
}

Samples TrolleyLoop(std::vector<std::string>&) {
  // Constant rumble plus two rail clacks per loop; everything wraps.
  constexpr double kLoop = 0.8;
  return MixLoop(kLoop, {{.wave = Wave::Noise, .durationSeconds = kLoop, .startHz = 400, .endHz = 400,
                          .volume = 0.25, .attackSeconds = 0, .releaseSeconds = 0, .noiseSeed = 27},
                         {.wave = Wave::Noise, .durationSeconds = 0.04, .startHz = 6000, .endHz = 5000,
                          .volume = 0.35, .attackSeconds = 0.001, .decayPerSecond = 60, .noiseSeed = 28},
                         {.wave = Wave::Triangle, .durationSeconds = 0.05, .startHz = 300, .endHz = 200,
                          .volume = 0.3, .decayPerSecond = 30},
                         {.wave = Wave::Noise, .startSeconds = kLoop / 2, .durationSeconds = 0.04,
                          .startHz = 6000, .endHz = 5000, .volume = 0.3, .attackSeconds = 0.001,
                          .decayPerSecond = 60, .noiseSeed = 29},
                         {.wave = Wave::Triangle, .startSeconds = kLoop / 2, .durationSeconds = 0.05,
                          .startHz = 280, .endHz = 190, .volume = 0.25, .decayPerSecond = 30}});
}

Samples TrolleyStop(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Square, .durationSeconds = 0.3, .startHz = 1800, .endHz = 1500,
               .volume = 0.15, .decayPerSecond = 6, .duty = 0.1},
              {.wave = Wave::Square, .durationSeconds = 0.25, .startHz = 300, .endHz = 80,
               .volume = 0.35, .decayPerSecond = 8},
              {.wave = Wave::Noise, .durationSeconds = 0.2, .startHz = 3000, .endHz = 500,
               .volume = 0.4, .decayPerSecond = 12, .noiseSeed = 30}});
}

Samples StoneFall(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Sine, .durationSeconds = 0.5, .startHz = 1400, .endHz = 500,
               .volume = 0.35, .attackSeconds = 0.05, .releaseSeconds = 0.05}});
}

Samples StoneHit(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Triangle, .durationSeconds = 0.2, .startHz = 120, .endHz = 50,
               .volume = 0.7, .attackSeconds = 0.001, .decayPerSecond = 14},
              {.wave = Wave::Noise, .durationSeconds = 0.15, .startHz = 1800, .endHz = 300,
               .volume = 0.4, .attackSeconds = 0.001, .decayPerSecond = 20, .noiseSeed = 31}});
}

Samples Swing(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Noise, .durationSeconds = 0.22, .startHz = 800, .endHz = 3000,
               .volume = 0.4, .attackSeconds = 0.08, .releaseSeconds = 0.12, .noiseSeed = 32}});
}

Samples Laser(std::vector<std::string>&) {
  return Mix({{.wave = Wave::Saw, .durationSeconds = 0.25, .startHz = 1600, .endHz = 200,
               .volume = 0.4, .decayPerSecond = 6, .vibratoHz = 40, .vibratoDepth = 0.05}});
}

Samples LetterLoop(std::vector<std::string>&) {
  // The speaker dialog types one letter every 0.05 s; one click per letter
  // keeps the loop in step with the text, whatever phrase is typing.
  constexpr double kLetter = 0.05;
  const double pitches[] = {1800, 1500, 1700, 1400};
  Samples out(static_cast<std::size_t>(SecondsToSamples(kLetter * 4)), 0.0f);
  for (int i = 0; i < 4; ++i) {
    AddTone(out, {.wave = Wave::Square, .startSeconds = i * kLetter, .durationSeconds = 0.014,
                  .startHz = pitches[i], .endHz = pitches[i] * 0.8, .volume = 0.35,
                  .attackSeconds = 0.0005, .decayPerSecond = 120, .releaseSeconds = 0.004},
            true);
  }
  return out;
}

ClipRecipe Effect(std::string name, Samples (*render)(std::vector<std::string>&), bool loops = false) {
  return ClipRecipe{std::move(name), loops, 0.8f, render};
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
