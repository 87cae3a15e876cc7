/*
 * Samples the ground into a square grid, one sample per unit, and answers questions about it by
 * table lookup. A grid is filled either from downward rays or from text rows, and both ways end by
 * deriving each sample's distance to the nearest unsafe one. Points outside the grid, and every
 * point before a grid is filled, count as deadly with clearance 0.
 */
#include "game/arenas/tank/GroundMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game::tank {

namespace {
/// Rays start this far above the ground and reach this far below it, units.
constexpr float kRayAbove = 12.0f;
constexpr float kRayBelow = 2.0f;
/// A hit within this height of the ground is ground, units.
constexpr float kGroundBand = 0.4f;

engine::Vec3 flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

// Rounding down rather than towards zero keeps x = −0.5 and x = 0.5 in different cells. Rows run
// along x, one after another in z.
int GroundMap::indexOf(engine::Vec3 p) {
  const float fx = std::floor(p.x) + kHalfSize;
  const float fz = std::floor(p.z) + kHalfSize;
  // Also false for NaN.
  if (!(fx >= 0.0f && fx < kSide && fz >= 0.0f && fz < kSide)) return -1;
  return static_cast<int>(fz) * kSide + static_cast<int>(fx);
}

void GroundMap::build(engine::Runtime& rt, float groundY, std::uint32_t skipLayers) {
  engine::PhysicsWorld& world = engine::physicsWorld(rt);
  kinds_.assign(static_cast<size_t>(kSide * kSide), Kind::Deadly);
  for (int z = 0; z < kSide; ++z)
    for (int x = 0; x < kSide; ++x) {
      // The ray goes through the middle of the cell, the same cell that indexOf finds for that
      // point.
      const engine::Vec3 top{static_cast<float>(x - kHalfSize) + 0.5f, groundY + kRayAbove,
                             static_cast<float>(z - kHalfSize) + 0.5f};
      engine::RaycastHit hit;
      // A ray without a hit leaves the sample deadly, as set above.
      if (!world.raycast(top, {0.0f, -1.0f, 0.0f}, kRayAbove + kRayBelow, &hit, ~skipLayers, false)) continue;
      const std::string& name = hit.collider->object().name();
      Kind k = Kind::Safe;
      // The name is tested before the height, so water level with the ground is still deadly. With
      // groundY 0, a hit at 0.3 is safe, at 0.5 blocked and at −0.5 deadly.
      if (name.find("Water") != std::string::npos || name.find("Lava") != std::string::npos ||
          hit.point.y < groundY - kGroundBand)
        k = Kind::Deadly;
      else if (hit.point.y > groundY + kGroundBand)
        k = Kind::Blocked;
      kinds_[static_cast<size_t>(z * kSide + x)] = k;
    }
  computeClearance();
}

void GroundMap::fromRows(const std::vector<const char*>& rows) {
  kinds_.assign(static_cast<size_t>(kSide * kSide), Kind::Deadly);
  for (size_t z = 0; z < rows.size() && z < static_cast<size_t>(kSide); ++z) {
    // Overlong rows are cut off; cells that short or absent rows don't cover stay deadly.
    const size_t n = std::min(std::strlen(rows[z]), static_cast<size_t>(kSide));
    for (size_t x = 0; x < n; ++x) {
      const char c = rows[z][x];
      kinds_[z * kSide + x] = c == '#' ? Kind::Safe : c == 'B' ? Kind::Blocked : Kind::Deadly;
    }
  }
  computeClearance();
}

void GroundMap::computeClearance() {
  // Two-pass chamfer distance to the nearest sample that is not safe; the grid's border
  // counts as not safe one sample outside.
  constexpr float kStraight = 1.0f;
  constexpr float kDiagonal = 1.41421356f;
  const float far = std::numeric_limits<float>::max() / 4.0f;
  clearance_.assign(kinds_.size(), far);
  auto at = [this](int x, int z) -> float& { return clearance_[static_cast<size_t>(z * kSide + x)]; };
  auto get = [this](int x, int z) -> float {
    if (x < 0 || z < 0 || x >= kSide || z >= kSide) return 0.0f;
    return clearance_[static_cast<size_t>(z * kSide + x)];
  };
  for (size_t i = 0; i < kinds_.size(); ++i)
    if (kinds_[i] != Kind::Safe) clearance_[i] = 0.0f;
  // This pass carries distances in from the lower x and z sides, the next one from the opposite
  // sides; each relies on neighbours already visited in its own order. A safe sample at the border
  // gets at most 1.
  for (int z = 0; z < kSide; ++z)
    for (int x = 0; x < kSide; ++x) {
      float& d = at(x, z);
      d = std::min({d, get(x - 1, z) + kStraight, get(x, z - 1) + kStraight, get(x - 1, z - 1) + kDiagonal,
                    get(x + 1, z - 1) + kDiagonal});
    }
  for (int z = kSide - 1; z >= 0; --z)
    for (int x = kSide - 1; x >= 0; --x) {
      float& d = at(x, z);
      d = std::min({d, get(x + 1, z) + kStraight, get(x, z + 1) + kStraight, get(x + 1, z + 1) + kDiagonal,
                    get(x - 1, z + 1) + kDiagonal});
    }
}

GroundMap::Kind GroundMap::kind(engine::Vec3 p) const {
  const int i = indexOf(p);
  return i < 0 || kinds_.empty() ? Kind::Deadly : kinds_[static_cast<size_t>(i)];
}

float GroundMap::clearance(engine::Vec3 p) const {
  const int i = indexOf(p);
  return i < 0 || clearance_.empty() ? 0.0f : clearance_[static_cast<size_t>(i)];
}

// Tests whole-unit steps from 1 on, so the start is not tested and a path may lead out of a tight
// spot. A reach of 3 tests 1, 2 and 3; without a horizontal direction only the start counts.
bool GroundMap::pathClear(engine::Vec3 from, engine::Vec3 dir, float reach, float margin) const {
  dir = flat(dir);
  const float len = glm::length(dir);
  if (len < 1e-6f) return clearance(from) >= margin;
  dir /= len;
  for (float s = 1.0f; s <= reach + 1e-3f; s += 1.0f)
    if (clearance(from + dir * s) < margin) return false;
  return true;
}

// Only blocked samples count, so a line over deadly ground is free. Both ends are left out: 3
// units give 6 steps and 5 tested points, and under 1 unit nothing is tested.
bool GroundMap::lineBlocked(engine::Vec3 a, engine::Vec3 b) const {
  const engine::Vec3 d = flat(b - a);
  const float len = glm::length(d);
  const int steps = static_cast<int>(len / 0.5f);
  for (int k = 1; k < steps; ++k)
    if (kind(a + d * (static_cast<float>(k) / static_cast<float>(steps))) == Kind::Blocked) return true;
  return false;
}

}  // namespace game::tank
