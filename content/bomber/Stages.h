#pragma once
// The four looks of the bomber stage, chosen by iGameLevel: 0 a garden, 1 a desert temple,
// 2 a night stage with glowing lava seams, 3 an ice field (the winter music plays there).
// Each gives the wall piece (ring and pillars), the block, the wall decoration, the light,
// the surrounding ground, the background, the floor and the sky.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"

namespace content::bomber {

inline constexpr int kStageVariants = 4;

struct Sky {
  engine::Vec3 top, horizon, ambient;
};

struct StageLook {
  engine::TemplateRef wall, block, detail, light, ground, background;
  /// the stage floor: a checker of one cell per square, for a W × H stage
  engine::MaterialPtr floor;
  Sky sky;
};

/// The look of variant `level` for a W × H stage (the scenery is laid around that stage).
/// The block drops `itemBomb` and `itemFire`.
StageLook stageLook(int level, int W, int H, engine::TemplateRef itemBomb, engine::TemplateRef itemFire);

}  // namespace content::bomber
