#pragma once
// The one random generator of the game; seeded from --seed for repeatable runs.
#include <cstdint>

namespace engine {

class Random {
 public:
  // The seed of a run that names none.
  static constexpr std::uint64_t kDefaultSeed = 0x5eedULL;
  static void seed(std::uint64_t s);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float rangeFloat(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  static float value() { return rangeFloat(0.0f, 1.0f); }
};

}  // namespace engine
