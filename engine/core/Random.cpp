/*
 * Maps raw 32-bit draws to floats and integers. Draws at or above a multiple of the wanted span
 * are thrown away, so the remainder favours no value; one call may use several draws.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  // Folds the high half in, so seeds differing only there still differ.
  gen_.seed(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
}

float Random::value() {
  // 2^24 + 1 equally likely steps from 0 to 1 inclusive, exact in a float.
  constexpr std::uint32_t steps = (1u << 24) + 1u;
  std::uint32_t r;
  const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % steps);
  do r = gen_(); while (r >= limit);
  return static_cast<float>(r % steps) / static_cast<float>(1u << 24);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // For span 6 the limit is 4294967292, rejecting four values.
  const std::uint64_t limit = (0x100000000ull / span) * span;
  std::uint64_t r;
  do r = gen_(); while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

}  // namespace engine
