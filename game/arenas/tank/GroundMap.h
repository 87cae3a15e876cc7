#pragma once
// Where a tank can drive in the running tank arena, as the computer players see it: a grid of
// 1 × 1 unit samples over x, z in −kHalfSize … kHalfSize around the world origin, each read
// once by a ray straight down through the scene's colliders (the tanks' and shells' layers
// left out). A sample is
//   safe     — it meets ground at the tanks' ground height (within 0.4 units),
//   blocked  — it meets something standing higher (an obstacle; shells burst on it too),
//   deadly   — it meets an object named "Water…" or "Lava…", something lower than the
//              ground, or nothing at all (off the edge).
// Beyond the grid everything is deadly. Samples lie at the centres of the unit squares
// (x + 0.5, z + 0.5), so a level built of whole-unit cells is read without blur.
//
// clearance(p) is the distance from p's sample to the nearest sample that is not safe
// (units, an 8-neighbour estimate, exact along the axes and diagonals): a tank's centre
// with clearance 1.5 or more has ground under its whole body.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
}

namespace game::tank {

class GroundMap {
 public:
  enum class Kind : std::uint8_t { Safe, Blocked, Deadly };

  static constexpr int kHalfSize = 32;
  static constexpr int kSide = 2 * kHalfSize;

  /// Reads the scene's ground. `groundY` is the height of the ground the tanks stand on;
  /// `skipLayers` the layers whose colliders the rays pass through (tanks, shells).
  void build(engine::Runtime& rt, float groundY, std::uint32_t skipLayers);
  bool built() const { return !kinds_.empty(); }

  Kind kind(engine::Vec3 p) const;
  /// Units from p to the nearest sample that is not safe; 0 on or outside such a sample.
  float clearance(engine::Vec3 p) const;
  /// The flat path from `from` along `dir` (normalised here) keeps at least `margin`
  /// clearance at every unit step up to `reach` units.
  bool pathClear(engine::Vec3 from, engine::Vec3 dir, float reach, float margin) const;
  /// Something blocked lies on the flat segment between `a` and `b` (sampled every half unit).
  bool lineBlocked(engine::Vec3 a, engine::Vec3 b) const;

  /// Sets the samples directly (tests, and maps made by hand): `rows[z][x]` with '#' safe,
  /// 'B' blocked, anything else deadly; row 0 at z = −kHalfSize, column 0 at x = −kHalfSize;
  /// rows and columns past the given ones are deadly.
  void fromRows(const std::vector<const char*>& rows);

 private:
  /// Index of the sample holding p, or −1 outside the grid.
  static int indexOf(engine::Vec3 p);
  void computeClearance();

  std::vector<Kind> kinds_;
  std::vector<float> clearance_;
};

}  // namespace game::tank
