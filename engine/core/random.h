#pragma once
// The engine's one source of random numbers. Integer ranges are [a, b),
// float ranges [a, b]. Tests seed it or force the next values.
#include <cstdint>
#include <deque>

namespace eng {

class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
  static void Seed(std::uint32_t seed);
  // The next calls return these values in order (an int range truncates and
  // clamps into its range) before falling back to the generator.
  static void ForceValues(std::deque<double> values);
  static void ClearForced();
};

}  // namespace eng
