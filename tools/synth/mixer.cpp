/*
 * Builds a stereo mix in memory. Mono buffers are added in with a pan, a delay line and a bank of
 * combs turn mono sends into wet signals, and a limiter, a gain and two meters work on the sum.
 * Both effects return the wet part alone, cut to the length of the send, so a longer tail stays in
 * their buffers and comes out at the next Run.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

// Pan becomes an angle from 0 to pi/2, and the squares of its cosine and sine add up to 1, so the
// power stays constant: pan -1 gives gains 1 and 0, pan 0 about 0.707 on both sides.
void AddPanned(Stereo& out, const Samples& mono, std::size_t offset, double pan, double gain, bool wrap) {
  const std::size_t size = out.size();
  if (size == 0) return;
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  const auto left = static_cast<float>(gain * std::cos(angle));
  const auto right = static_cast<float>(gain * std::sin(angle));
  for (std::size_t i = 0; i < mono.size(); ++i) {
    std::size_t at = offset + i;
    if (at >= size) {
      if (!wrap) break;
      at %= size;
    }
    out.left[at] += left * mono[i];
    out.right[at] += right * mono[i];
  }
}

// Run takes at_ modulo the buffer length, so at least one sample is kept. right_ reads
// left_.size(), so left_ must stay declared first.
Echo::Echo(double seconds, double feedback)
    : left_(static_cast<std::size_t>(std::max(1, SecondsToSamples(seconds))), 0.0f),
      right_(left_.size(), 0.0f),
      feedback_(feedback) {}

Stereo Echo::Run(const Samples& send) {
  Stereo wet{Samples(send.size()), Samples(send.size())};
  const auto fb = static_cast<float>(feedback_);
  for (std::size_t i = 0; i < send.size(); ++i) {
    // Reading before writing makes the delay exactly one buffer length. With feedback 0.5 an
    // impulse of 1 returns as 1 on the left, then 0.45 on the right, then 0.225 on the left.
    const float fromLeft = left_[at_];
    const float fromRight = right_[at_];
    wet.left[i] = fromLeft;
    wet.right[i] = fromRight;
    // The send enters on the left, each repeat crosses over, a little duller.
    left_[at_] = send[i] + fb * fromRight;
    right_[at_] = fb * fromLeft * 0.9f;
    at_ = (at_ + 1) % left_.size();
  }
  return wet;
}

// The feedback runs from 0.7 to 0.95 and stays below 1, so the combs die away.
Room::Room(double size) : feedback_(static_cast<float>(0.7 + 0.25 * std::clamp(size, 0.0, 1.0))) {
  static constexpr int kCombs[] = {1557, 1617, 1491, 1422};
  static constexpr int kAllPasses[] = {556, 441};
  for (int side = 0; side < 2; ++side) {
    const int spread = side * 23;
    for (int length : kCombs) combs_[side].push_back({Samples(static_cast<std::size_t>(length + spread)), 0, 0.0f});
    for (int length : kAllPasses) {
      allPasses_[side].push_back({Samples(static_cast<std::size_t>(length + spread)), 0, 0.0f});
    }
  }
}

float Room::Side(std::vector<Line>& combs, std::vector<Line>& allPasses, float input) {
  float sum = 0.0f;
  for (Line& line : combs) {
    const float out = line.buffer[line.at];
    line.damped = out * 0.6f + line.damped * 0.4f;
    line.buffer[line.at] = input + line.damped * feedback_;
    line.at = (line.at + 1) % line.buffer.size();
    sum += out;
  }
  for (Line& line : allPasses) {
    const float delayed = line.buffer[line.at];
    line.buffer[line.at] = sum + delayed * 0.5f;
    line.at = (line.at + 1) % line.buffer.size();
    // An all-pass sends out the old sample minus its input, so the input must be stored in the
    // line before sum is overwritten.
    sum = delayed - sum;
  }
  return sum * 0.25f;
}

Stereo Room::Run(const Samples& send) {
  Stereo wet{Samples(send.size()), Samples(send.size())};
  for (std::size_t i = 0; i < send.size(); ++i) {
    wet.left[i] = Side(combs_[0], allPasses_[0], send[i]);
    wet.right[i] = Side(combs_[1], allPasses_[1], send[i]);
  }
  return wet;
}

void Limit(Stereo& mix, float ceiling) {
  constexpr float kTop = 0.98f;  // the bend approaches this and never reaches full scale
  // The clamp keeps room at 0.08 or more, so bend never divides by zero. With a ceiling of 0.8 a
  // sample of 1.0 becomes about 0.945.
  const float knee = std::clamp(ceiling, 0.1f, 0.9f);
  const float room = kTop - knee;
  auto bend = [knee, room](float& s) {
    const float magnitude = std::fabs(s);
    if (magnitude <= knee) return;
    s = std::copysign(knee + room * std::tanh((magnitude - knee) / room), s);
  };
  std::for_each(mix.left.begin(), mix.left.end(), bend);
  std::for_each(mix.right.begin(), mix.right.end(), bend);
}

float Peak(const Stereo& mix) {
  float peak = 0.0f;
  for (float s : mix.left) peak = std::max(peak, std::fabs(s));
  for (float s : mix.right) peak = std::max(peak, std::fabs(s));
  return peak;
}

float Rms(const Stereo& mix) {
  if (mix.size() == 0) return 0.0f;
  double sum = 0.0;
  for (float s : mix.left) sum += static_cast<double>(s) * s;
  for (float s : mix.right) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(mix.size()))));
}

void Scale(Stereo& mix, float gain) {
  for (float& s : mix.left) s *= gain;
  for (float& s : mix.right) s *= gain;
}

}  // namespace synth
