#pragma once
// Axis-aligned rectangles and 2D affine placements in canvas units.

#include <glm/glm.hpp>

#include "engine/core/Math.h"

namespace engine::ui {

/// 2D affine transform (column-major 3 × 3, last row 0 0 1).
using Affine2 = glm::mat3;

struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  /// Edges count as inside.
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

inline Vec2 apply(const Affine2& m, Vec2 p) {
  const glm::vec3 r = m * glm::vec3(p, 1.0f);
  return {r.x, r.y};
}

}  // namespace engine::ui
