#pragma once
// Sprites drawn in code (there are no image files).

#include <string>

#include "engine/core/Math.h"

namespace content::look {

/// The name of a white sprite for a plate of `size` canvas units: corners rounded by
/// 22 units with soft edges, drawn at half the size. Made once per size and process.
std::string roundedPlateSprite(engine::Vec2 size);

}  // namespace content::look
