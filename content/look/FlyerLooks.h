#pragma once
// Textures of the flyer arena, painted in code once per run and shared.
//
// The layer textures tile across their width (their hills, clouds and grass repeat at the
// image's edges), so a layer that shows one image per 5 units of its own scrolls without
// a seam; their empty parts are transparent.

#include <vector>

#include "engine/render/Texture.h"

namespace content::look {

/// The environments the flyer arena's sky may take: day, sunset, dusk and night.
const std::vector<engine::TexturePtr>& flyerSkies();
/// A row of rolling hills: variant 0 far and hazy, 1 near and green with trees.
engine::TexturePtr flyerHills(int variant);
/// Loose clouds on a transparent sky.
engine::TexturePtr flyerClouds();
/// The top of the ground: mown grass in stripes.
engine::TexturePtr flyerGrass();
/// Light dressed stones with darker joints, to be tinted by a wall's colour.
engine::TexturePtr flyerStones();

}  // namespace content::look
