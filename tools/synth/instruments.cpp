/*
 * Synthesises notes and drum hits sample by sample. RenderNote and RenderDrum choose a generator
 * by timbre or letter, and each generator returns a fresh buffer. Note generators size that buffer
 * from an Envelope, so it holds the release as well as the held time, then multiply their wave by
 * the envelope. Drums have fixed lengths and their own exponential decays. Velocity scales the
 * drums directly, but among the notes it only opens the filters of Pluck and Bass.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / kSampleRate;

// A negative request means "use the instrument's own value"; 0 is a real request and is kept.
double Pick(double requested, double own) { return requested >= 0.0 ? requested : own; }

// Attack, a slow fall while held, then a linear release after `held` seconds.
struct Envelope {
  double attack = 0.01;
  double fallPerSecond = 0.0;
  double held = 0.25;
  double release = 0.1;

  // With held 0.25 and release 0.1, the release factor is 0.5 at t = 0.30 and 0 at t = 0.35. The
  // exponential fall carries on through the release, and a note shorter than its attack is
  // released from wherever the ramp has got to.
  double At(double t) const {
    double level = attack > 0.0 && t < attack ? t / attack : 1.0;
    level *= std::exp(-fallPerSecond * t);
    // The floor on release prevents a division by zero when no release is asked for.
    if (t > held) level *= std::max(0.0, 1.0 - (t - held) / std::max(release, 1e-4));
    return level;
  }
  int Length() const { return SecondsToSamples(held + release); }
};

// A one-pole low-pass whose cutoff may change every sample.
class OnePole {
 public:
  float Run(float x, double cutoffHz) {
    // The share of the gap to the input closed per sample: about 0.13 at 1000 Hz. The clamp keeps
    // it between 0 and 1, so the output cannot overshoot or run away.
    const double a = 1.0 - std::exp(-kTwoPi * std::clamp(cutoffHz, 10.0, 20000.0) * kDt);
    y_ += static_cast<float>(a) * (x - y_);
    return y_;
  }

 private:
  float y_ = 0.0f;
};

double Saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }

Samples SoftLead(const NoteRequest& n) {
  const Envelope env{Pick(n.attack, 0.03), 0.35, n.seconds, Pick(n.release, 0.15)};
  Samples out(static_cast<std::size_t>(env.Length()));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    // Vibrato grows in after the note has settled, as a singer's does.
    const double depth = 0.004 * std::clamp((t - 0.18) / 0.3, 0.0, 1.0);
    // Phase is summed step by step, so a changing frequency bends the pitch without a jump in the
    // wave. The vibrato starts at 0.18 s and reaches its full 0.4 % at 0.48 s.
    phase += n.hz * (1.0 + depth * std::sin(kTwoPi * 5.2 * t)) * kDt;
    const double p = kTwoPi * phase;
    const double wave = std::sin(p) + 0.28 * std::sin(2 * p) + 0.1 * std::sin(3 * p);
    out[i] = static_cast<float>(0.8 * wave * env.At(t));
  }
  return out;
}

// A plucked string made by Karplus-Strong synthesis: a ring one period long is filled with noise,
// then read round and round while being averaged. The seed fixes the burst, so equal requests give
// equal notes.
Samples Pluck(const NoteRequest& n) {
  const Envelope env{0.0, 0.0, n.seconds, Pick(n.release, 0.3)};
  Samples out(static_cast<std::size_t>(env.Length()));
  // Averaging each sample with the next shortens the loop by half a sample.
  const int period = std::max(2, static_cast<int>(std::lround(kSampleRate / n.hz + 0.5)));
  Samples ring(static_cast<std::size_t>(period));
  NoiseSource noise(n.seed);
  // Twice-filtered noise: a felt-soft pick rather than a bright scratch.
  OnePole soften, again;
  // A harder pick is brighter, not louder: 3000 Hz at velocity 1, and no more than 3360 Hz above
  // velocity 1.2.
  const double cutoff = 1200.0 + 1800.0 * std::min(1.2, n.velocity);
  for (float& s : ring) s = 2.0f * again.Run(soften.Run(noise.Next(), cutoff), cutoff);
  // The string rings on whatever offset the burst starts with; without it the
  // note neither thumps nor leaves the mix off centre.
  float mean = 0.0f;
  for (float s : ring) mean += s / static_cast<float>(ring.size());
  for (float& s : ring) s -= mean;
  std::size_t at = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t next = (at + 1) % ring.size();
    const float value = ring[at];
    // Twice 0.497 is 0.994, so even the lowest partials lose a little on each trip round the ring.
    // Averaging neighbours wears the high ones down faster, which mellows the note as it rings.
    ring[at] = 0.497f * (value + ring[next]);
    at = next;
    out[i] = static_cast<float>(value * env.At(i * kDt));
  }
  return out;
}

Samples Bell(const NoteRequest& n) {
  // However short the note, it is held for 0.5 s; with the default release the buffer lasts 1.4 s.
  // Callers wanting less have to cut it.
  const Envelope env{Pick(n.attack, 0.002), 2.2, std::max(n.seconds, 0.5), Pick(n.release, 0.9)};
  Samples out(static_cast<std::size_t>(env.Length()));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    // The modulation falls from 1.6 to about 0.6 in 0.2 s, so the strike is bright and the ring
    // purer. The 3.5 ratio below puts partials between the harmonics, which sounds metallic.
    const double index = 1.6 * std::exp(-t * 5.0);
    const double mod = index * std::sin(kTwoPi * n.hz * 3.5 * t);
    const double tone = std::sin(kTwoPi * n.hz * t + mod) + 0.2 * std::sin(kTwoPi * n.hz * 2.0 * t);
    out[i] = static_cast<float>(0.7 * tone * env.At(t));
  }
  return out;
}

Samples Bass(const NoteRequest& n) {
  const Envelope env{Pick(n.attack, 0.004), 0.9, n.seconds, Pick(n.release, 0.06)};
  Samples out(static_cast<std::size_t>(env.Length()));
  OnePole first, second;
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    phase += n.hz * kDt;
    const double raw = 0.6 * Saw(phase) + 0.7 * std::sin(kTwoPi * phase);
    // At velocity 1 the filter opens at 1520 Hz and closes towards 220 Hz, giving each note a
    // short bite before it turns dull.
    const double cutoff = 220.0 + 1300.0 * std::exp(-t * 14.0) * std::min(1.2, n.velocity);
    const float filtered = second.Run(first.Run(static_cast<float>(raw), cutoff), cutoff * 1.5);
    out[i] = static_cast<float>(1.2 * filtered * env.At(t));
  }
  return out;
}

Samples Pad(const NoteRequest& n) {
  const Envelope env{Pick(n.attack, 0.4), 0.0, n.seconds, Pick(n.release, 0.8)};
  Samples out(static_cast<std::size_t>(env.Length()));
  OnePole first, second;
  // Spread starting phases keep the three saws from beginning in step and peaking together.
  double phases[3] = {0.0, 0.31, 0.67};
  // At 200 Hz the voices run at 199, 200 and 201 Hz, and their slow beating gives the pad its
  // movement.
  const double detune[3] = {0.995, 1.0, 1.005};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    double raw = 0.0;
    for (int v = 0; v < 3; ++v) {
      phases[v] += n.hz * detune[v] * kDt;
      raw += Saw(phases[v]);
    }
    raw = raw / 3.0 + 0.5 * std::sin(kTwoPi * phases[1]);
    // Sways between 400 and 1400 Hz once every 5 s, starting from 900 at each note.
    const double cutoff = 900.0 + 500.0 * std::sin(kTwoPi * 0.2 * t);
    const float filtered = second.Run(first.Run(static_cast<float>(raw), cutoff), 2400.0);
    out[i] = static_cast<float>(0.9 * filtered * env.At(t));
  }
  return out;
}

Samples Pulse(const NoteRequest& n) {
  const Envelope env{Pick(n.attack, 0.004), 0.0, n.seconds, Pick(n.release, 0.05)};
  Samples out(static_cast<std::size_t>(env.Length()));
  OnePole tone;
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    phase += n.hz * kDt;
    const double square = (phase - std::floor(phase)) < 0.3 ? 1.0 : -1.0;
    // Starts at full level and settles to 0.55, so the onset stands out while the note still
    // holds.
    const double level = 0.55 + 0.45 * std::exp(-t * 7.0);
    out[i] = static_cast<float>(0.5 * tone.Run(static_cast<float>(square), 3200.0) * level * env.At(t));
  }
  return out;
}

Samples Organ(const NoteRequest& n) {
  const Envelope env{Pick(n.attack, 0.015), 0.1, n.seconds, Pick(n.release, 0.09)};
  Samples out(static_cast<std::size_t>(env.Length()));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    phase += n.hz * (1.0 + 0.002 * std::sin(kTwoPi * 6.0 * t)) * kDt;
    const double p = kTwoPi * phase;
    const double wave = std::sin(p) + 0.55 * std::sin(2 * p) + 0.3 * std::sin(3 * p) + 0.18 * std::sin(4 * p);
    out[i] = static_cast<float>(0.5 * wave * env.At(t));
  }
  return out;
}

Samples Kick(double velocity, std::uint32_t seed) {
  Samples out(static_cast<std::size_t>(SecondsToSamples(0.4)));
  NoiseSource noise(seed);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    // The pitch drops from 155 Hz towards 45 Hz; summing the phase keeps the drop smooth.
    phase += (45.0 + 110.0 * std::exp(-t * 28.0)) * kDt;
    const double body = std::sin(kTwoPi * phase) * std::exp(-t * 7.5);
    const double click = t < 0.004 ? 0.3 * noise.Next() * (1.0 - t / 0.004) : 0.0;
    // At 0.4 s the decay still leaves about 5 % of the body, so the last 20 ms are faded to avoid
    // a click.
    out[i] = static_cast<float>(velocity * (body + click) * std::min(1.0, (0.4 - t) / 0.02));
  }
  return out;
}

Samples NoiseHit(double seconds, double decay, double highPassHz, double level, std::uint32_t seed) {
  Samples out(static_cast<std::size_t>(SecondsToSamples(seconds)));
  NoiseSource noise(seed);
  for (float& s : out) s = noise.Next();
  // Filtering comes before the decay, so the filter works on steady noise and the envelope alone
  // shapes the hit.
  HighPass(out, highPassHz);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    out[i] *= static_cast<float>(level * std::exp(-t * decay) * std::min(1.0, (seconds - t) / 0.01));
  }
  return out;
}

Samples Snare(double velocity, std::uint32_t seed) {
  Samples out = NoiseHit(0.28, 16.0, 1200.0, 0.7 * velocity, seed);
  // Done before the drum's tone is added, so only the noise is darkened.
  LowPass(out, 9000.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    phase += (180.0 + 60.0 * std::exp(-t * 40.0)) * kDt;
    out[i] += static_cast<float>(velocity * 0.55 * std::sin(kTwoPi * phase) * std::exp(-t * 22.0));
  }
  return out;
}

Samples Crash(double velocity, std::uint32_t seed) {
  Samples out = NoiseHit(2.0, 1.8, 3500.0, 0.5 * velocity, seed);
  // A few inharmonic squares give the metal its shimmer.
  static constexpr double kPartials[] = {540.0, 800.0, 1060.0, 1490.0, 1850.0, 2380.0};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    double metal = 0.0;
    // The sign of each sine makes a square wave. Six of them add up to at most 6, or 0.18 after
    // the 0.03 scale at velocity 1.
    for (double hz : kPartials) metal += std::sin(kTwoPi * hz * t) > 0.0 ? 1.0 : -1.0;
    out[i] += static_cast<float>(velocity * 0.03 * metal * std::exp(-t * 2.5) * std::min(1.0, (2.0 - t) / 0.02));
  }
  // Runs over the finished mix to thin the squares' fundamentals, most of which lie below 2000 Hz,
  // and leave mainly their upper harmonics.
  HighPass(out, 2000.0);
  return out;
}

// Uses no noise, so it takes no seed: equal velocities give identical hits.
Samples Tom(double velocity) {
  Samples out(static_cast<std::size_t>(SecondsToSamples(0.35)));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i * kDt;
    phase += (110.0 + 60.0 * std::exp(-t * 20.0)) * kDt;
    out[i] = static_cast<float>(velocity * 0.8 * std::sin(kTwoPi * phase) * std::exp(-t * 9.0) *
                                std::min(1.0, (0.35 - t) / 0.02));
  }
  return out;
}

}  // namespace

// Filters in place from a state of 0, so the length stays the same and the first samples ease in.
void LowPass(Samples& samples, double cutoffHz) {
  OnePole pole;
  for (float& s : samples) s = pole.Run(s, cutoffHz);
}

void HighPass(Samples& samples, double cutoffHz) {
  OnePole pole;
  // What the low-pass keeps is subtracted, leaving the highs. Run receives the sample before it is
  // changed.
  for (float& s : samples) s -= pole.Run(s, cutoffHz);
}

Samples RenderNote(const NoteRequest& note) {
  if (note.timbre == "soft_lead") return SoftLead(note);
  if (note.timbre == "pluck") return Pluck(note);
  if (note.timbre == "bell") return Bell(note);
  if (note.timbre == "bass") return Bass(note);
  if (note.timbre == "pad") return Pad(note);
  if (note.timbre == "pulse") return Pulse(note);
  if (note.timbre == "organ") return Organ(note);
  // An unknown timbre gives silence of the note's held length, with no release added.
  return Samples(static_cast<std::size_t>(SecondsToSamples(note.seconds)), 0.0f);
}

Samples RenderDrum(char hit, double velocity, std::uint32_t seed) {
  switch (hit) {
    case 'k': return Kick(velocity, seed);
    case 's': return Snare(velocity, seed);
    case 'h': return NoiseHit(0.07, 70.0, 7000.0, 0.45 * velocity, seed);
    case 'o': return NoiseHit(0.4, 9.0, 6500.0, 0.38 * velocity, seed);
    case 'c': return Crash(velocity, seed);
    case 't': return Tom(velocity);
    case 'r': return NoiseHit(0.05, 60.0, 2500.0, 0.5 * velocity, seed);
    // An unknown letter gives an empty buffer, not silence of some length.
    default: return {};
  }
}

}  // namespace synth
