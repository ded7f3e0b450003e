/*
 * Draws numbers from one shared generator with a fixed default seed, so runs repeat unless
 * reseeded. Both Range overloads take a queued forced value first and use the generator only when
 * the queue is empty.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace eng {

namespace {
struct RandomState {
  std::mt19937 gen{20261226u};
  std::deque<double> forced;
};
RandomState& State() {
  static RandomState s;
  return s;
}
bool TakeForced(double& out) {
  auto& f = State().forced;
  if (f.empty()) return false;
  out = f.front();
  f.pop_front();
  return true;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns its minimum and uses up no forced value.
  if (maxExclusive <= minInclusive) return minInclusive;
  double forced;
  // Floored, then clamped: for Range(0, 5), a forced 2.7 gives 2, 7.9 gives 4 and -0.5 gives 0.
  if (TakeForced(forced))
    return std::clamp(static_cast<int>(std::floor(forced)), minInclusive, maxExclusive - 1);
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(State().gen);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  double forced;
  if (TakeForced(forced))
    return std::clamp(static_cast<float>(forced), minInclusive, maxInclusive);
  std::uniform_real_distribution<float> d(0.0f, 1.0f);
  return minInclusive + (maxInclusive - minInclusive) * d(State().gen);
}

float Random::Value() { return Range(0.0f, 1.0f); }

// Also drops forced values still queued, so the next draw comes from the new seed.
void Random::Seed(std::uint32_t seed) {
  State().gen.seed(seed);
  State().forced.clear();
}

void Random::ForceValues(std::deque<double> values) { State().forced = std::move(values); }
void Random::ClearForced() { State().forced.clear(); }

}  // namespace eng
