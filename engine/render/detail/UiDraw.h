#pragma once
// Drawing of the user-interface canvases (engine/ui models) through the 2D batch.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/detail/PassState.h"

namespace engine {
class Runtime;
}

namespace engine::detail {

struct Renderer;

// Passes into the window: each applies its own GL state (detail/PassState.h).

/// The screen-space canvases of the frame and what they draw, before the scene is
/// presented: an element that darkens the whole window with one colour (a menu's mask) is
/// handed to the present pass when `presenting` (Renderer::presentMask), which blends it
/// over the scene as it stretches it: one pass over the window's pixels, not two. What is
/// drawn before the mask must show only its colour then (texts, plain images, white
/// sprites): it is drawn over the mask with that colour blended toward the mask's.
void planScreenCanvases(Runtime& rt, Renderer& r, bool presenting);
/// Screen-space canvases over the frame, scaled from the 1920 × 1080 reference, as planned.
void drawScreenCanvases(Renderer& r);
/// Canvases placed in the world, into the scene's target (`scene`: its framebuffer and
/// size), depth-tested against the scene, not depth-written.
void drawWorldCanvases(Runtime& rt, Renderer& r, const Mat4& viewProj, PassState scene);
/// One line of text on a dark box at the top left, in drawable pixels (the frame-time overlay).
void drawOverlay(Renderer& r, std::string_view line);

}  // namespace engine::detail
