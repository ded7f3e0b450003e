/*
 * Supplies the arithmetic the recipes share: noise, periodic waves, pitch and time conversion, and
 * two finishing steps that edit a buffer in place. Only the noise source keeps state between
 * calls; the rest depends on its arguments alone.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

NoiseSource::NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

float NoiseSource::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Top 24 bits give an exactly representable float fraction.
  const float unit = static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  return unit * 2.0f - 1.0f;
}

float Oscillate(Wave wave, double phase, double duty) {
  // Taking the floor away also handles negative phases: -0.25 becomes 0.75.
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
    case Wave::Square:
      return cycle < std::clamp(duty, 0.01, 0.99) ? 1.0f : -1.0f;
    case Wave::Triangle:
      // Runs from -1 up to 1 at mid-cycle and back down.
      return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
    case Wave::Saw:
      return static_cast<float>(2.0 * cycle - 1.0);
    case Wave::Noise:
      return 0.0f;
  }
  return 0.0f;
}

double MidiToHz(int midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

int SecondsToSamples(double seconds) {
  // Written as a negated test so that NaN gives 0 too.
  if (!(seconds > 0.0)) return 0;
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

void Normalise(Samples& samples, float peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::fabs(s));
  // Avoids dividing by zero, and blowing up a buffer that is practically silent.
  if (largest <= 1e-9f) return;
  const float gain = peak / largest;
  for (float& s : samples) s *= gain;
}

void FadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
  // Capping each fade at half keeps the two from overlapping. At 44100 Hz, 0.002 s is 88 samples.
  // A fade of 0 samples skips its loop, so nothing is divided by 0.
  const std::size_t half = samples.size() / 2;
  const std::size_t fadeIn = std::min<std::size_t>(SecondsToSamples(fadeInSeconds), half);
  const std::size_t fadeOut = std::min<std::size_t>(SecondsToSamples(fadeOutSeconds), half);
  for (std::size_t i = 0; i < fadeIn; ++i) {
    samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    // Counts back from the end, so the very last sample is multiplied by 0.
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
  }
}

}  // namespace synth
