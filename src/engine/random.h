#pragma once
// The run's random generator (Engine::random()), seeded from --seed for
// repeatable runs: every draw of the game comes from it, so a run with the
// same seed and inputs plays the same.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  // The seed of a run that names none.
  static constexpr std::uint64_t kDefaultSeed = 0x5eedULL;
  void seed(std::uint64_t s) { gen_.seed(s); }
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float rangeFloat(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  float value() { return rangeFloat(0.0f, 1.0f); }

 private:
  std::mt19937_64 gen_{kDefaultSeed};
};

}  // namespace engine
