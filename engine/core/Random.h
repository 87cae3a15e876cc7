#pragma once
// The one seeded random generator of a run. Same seed, same numbers, on every
// platform and build type (no standard distributions, whose output varies by library).

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  /// A float in [0, 1]; both ends can occur.
  float value();
  /// A float in [min, max], both ends possible.
  float range(float min, float max);
  /// An integer in [min, max); min when max <= min.
  int range(int min, int max);

 private:
  std::uint64_t seed_ = 1;
  std::mt19937 gen_;
};

}  // namespace engine
