/*
 * Synthesises one tone and adds it to a buffer that may already hold others. For each sample the
 * pitch advances a running phase, the phase selects the wave value, and envelope and tremolo scale
 * it. With wrapping the tail folds onto the start; without it the buffer grows to fit.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// The stages multiply, so a tone shorter than attack plus release never reaches full level. Decay
// counts from the end of the attack.
double Envelope(const Tone& tone, double t) {
  double level = 1.0;
  if (tone.attackSeconds > 0.0 && t < tone.attackSeconds) level = t / tone.attackSeconds;
  const double afterAttack = std::max(0.0, t - tone.attackSeconds);
  if (tone.decayPerSecond > 0.0) level *= std::exp(-tone.decayPerSecond * afterAttack);
  const double untilEnd = tone.durationSeconds - t;
  if (tone.releaseSeconds > 0.0 && untilEnd < tone.releaseSeconds) {
    level *= std::max(0.0, untilEnd / tone.releaseSeconds);
  }
  return level;
}

// Only ever lowers the level, between 1 and 1 minus the depth.
double Tremolo(const Tone& tone, double t) {
  if (tone.tremoloHz <= 0.0 || tone.tremoloDepth <= 0.0) return 1.0;
  const double wobble = 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * tone.tremoloHz * t);
  return 1.0 - std::clamp(tone.tremoloDepth, 0.0, 1.0) * wobble;
}

double PitchAt(const Tone& tone, double t) {
  const double from = std::max(1.0, tone.startHz);
  const double to = std::max(1.0, tone.endHz);
  const double progress = tone.durationSeconds > 0.0 ? t / tone.durationSeconds : 0.0;
  // Slides by equal ratios in equal times: from 100 to 400 Hz, the halfway pitch is 200 Hz.
  double hz = from * std::pow(to / from, progress);
  if (tone.vibratoHz > 0.0) {
    hz *= 1.0 + tone.vibratoDepth * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
  }
  return hz;
}

}  // namespace

void AddTone(Samples& out, const Tone& tone, bool wrapAround) {
  const int length = SecondsToSamples(tone.durationSeconds);
  if (length <= 0) return;
  const long long first = SecondsToSamples(tone.startSeconds);
  if (wrapAround && out.empty()) return;
  if (!wrapAround && out.size() < static_cast<std::size_t>(first + length)) {
    out.resize(static_cast<std::size_t>(first + length), 0.0f);
  }

  NoiseSource noise(tone.noiseSeed);
  float held = noise.Next();
  double phase = 0.0;
  const double step = 1.0 / kSampleRate;
  for (int i = 0; i < length; ++i) {
    const double t = i * step;
    const double hz = PitchAt(tone, t);
    const double before = phase;
    // Summing the phase keeps the wave continuous while the pitch changes; computing it as hz * t
    // would make it jump.
    phase += hz * step;
    float wave = 0.0f;
    if (tone.wave == Wave::Noise) {
      // Sample-and-hold noise: a new value each cycle, so the "pitch" sets
      // how hissy or rumbly it sounds, as on old sound chips.
      if (std::floor(phase) != std::floor(before)) held = noise.Next();
      wave = held;
    } else {
      wave = Oscillate(tone.wave, before, tone.duty);
    }
    const double value = wave * tone.volume * Envelope(tone, t) * Tremolo(tone, t);
    std::size_t index = static_cast<std::size_t>(first + i);
    if (wrapAround) index %= out.size();
    out[index] += static_cast<float>(value);
  }
}

}  // namespace synth
