#pragma once
// Drawing of the user-interface canvases (engine/ui models) through the 2D batch.

#include "engine/core/Math.h"

namespace engine {
class Runtime;
}

namespace engine::detail {

struct Renderer;

/// Screen-space canvases over the frame, scaled from the 1920 × 1080 reference.
void drawScreenCanvases(Runtime& rt, Renderer& r);
/// Canvases placed in the world, depth-tested against the scene.
void drawWorldCanvases(Runtime& rt, Renderer& r, const Mat4& viewProj);

}  // namespace engine::detail
