#pragma once
// Basic sample buffers, oscillators and a seeded noise source shared by the
// effect and theme recipes. Everything is float in [-1, 1] at kSampleRate;
// mono unless it is a Stereo pair.

#include <cstdint>
#include <vector>

namespace synth {

/// Every clip the game ships plays at this rate.
inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// Two channels of equal length.
struct Stereo {
  Samples left;
  Samples right;
  std::size_t size() const { return left.size(); }
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// A small xorshift generator: the same seed always gives the same noise, so
/// re-running the tool reproduces the committed files bit for bit.
class NoiseSource {
 public:
  /// A seed of 0 would lock xorshift at 0; it is replaced by a fixed value.
  explicit NoiseSource(std::uint32_t seed);
  /// Next value, uniform in [-1, 1].
  float Next();

 private:
  std::uint32_t state_;
};

/// One sample of a periodic wave. `phase` is in cycles (any value; only its
/// fractional part counts); `duty` is the high share of a square wave, 0..1.
/// Wave::Noise is not periodic and yields 0 here: tones draw it themselves.
float Oscillate(Wave wave, double phase, double duty);

/// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(int midiNote);

/// Seconds to a whole sample count, rounded; negative times give 0.
int SecondsToSamples(double seconds);

/// Scales the buffer so that its largest magnitude is `peak`. A silent buffer
/// is left as it is.
void Normalise(Samples& samples, float peak);

/// Linear fade-in and fade-out over the given times (clipped to half the
/// buffer each), so one-shot clips start and end on silence without a click.
void FadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds);

}  // namespace synth
