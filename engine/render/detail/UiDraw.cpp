#include "engine/render/detail/UiDraw.h"

#include "engine/render/detail/Renderer.h"

namespace engine::detail {

// Filled in once the user-interface models are part of the engine.
void drawScreenCanvases(Runtime&, Renderer&) {}
void drawWorldCanvases(Runtime&, Renderer&, const Mat4&) {}

}  // namespace engine::detail
