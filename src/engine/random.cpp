#include "engine/random.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution's result is not portable across standard libraries; the
  // draw below is, so a seed replays the same duel everywhere.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = gen_();
  while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::rangeFloat(float minInclusive, float maxInclusive) {
  const double u = static_cast<double>(gen_() >> 11) / static_cast<double>(1ULL << 53);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

}  // namespace engine
