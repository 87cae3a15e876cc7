#pragma once
// The four levels of the tank arena, each a light, a ground and a background template.
//
// A ground is a plateau of 4 × 4 unit cells whose top lies at y = 0, laid out from a map of
// 12 × 12 cells centred on its origin (row 0 at z −24 … −20, column 0 at x −24 … −20):
// '#' ground, ' ' nothing (an edge to fall from), 'W' a sunken pool of water and 'L' one of
// lava (their surfaces 0.6 below the ground, in objects named "Water…" / "Lava…"), and
// obstacles standing on ground: 'B' block, 'P' pillar, 'R' rock, 'T' tree. The cells under
// and around the tank placements are always plain ground.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace content::tank {

inline constexpr int kLevelCount = 4;
inline constexpr float kCellSize = 4.0f;

/// Level 0 … 3's templates; `spawnPoints` are the tanks' placements (world, ground at origin).
engine::TemplateRef levelLightTemplate(int level);
engine::TemplateRef levelGroundTemplate(int level, const std::vector<engine::Vec3>& spawnPoints);
engine::TemplateRef levelBackgroundTemplate(int level);

}  // namespace content::tank
