#pragma once
// What a renderer draws of the user interface, read-only.
//
// canvasesInDrawOrder lists the root canvases back to front; drawList walks one
// canvas depth first (hierarchy order = draw order, skipping inactive objects and
// disabled components) and yields every Image and Text with a RectTransform, with
// its placement in canvas units and its final colour. The pointers are valid for the
// current frame only.

#include <array>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class Graphic;
class Image;
class Text;
class RectTransform;

struct DrawItem {
  const Graphic* graphic = nullptr;
  const Image* image = nullptr;  ///< set for an image
  const Text* text = nullptr;    ///< set for a text
  const RectTransform* rect = nullptr;
  /// The element's rectangle in its own frame (pivot at the origin) and that frame in
  /// canvas space; corners are the rectangle's corners in canvas space (bottom left,
  /// top left, top right, bottom right).
  Rect localRect;
  Affine2 toCanvas{1.0f};
  std::array<Vec2, 4> corners{};
  /// Turn of the element in canvas space, degrees counter-clockwise.
  float rotation = 0.0f;
  /// The graphic's colour times the tint of a button it belongs to.
  Vec4 color{1.0f};
  /// Focused by the menu input (the graphic of a highlighted button).
  bool highlighted = false;
  int order = 0;
};

/// Root canvases of `mode`, back to front (sort order, then hierarchy order), active only.
/// Syncs every TextCopy first, so what is drawn is this frame's final state.
std::vector<Canvas*> canvasesInDrawOrder(Runtime& rt, RenderMode mode);
std::vector<DrawItem> drawList(const Canvas& canvas);
/// The same into `out` (cleared first), so that a renderer reuses its capacity every frame.
void canvasesInDrawOrder(Runtime& rt, RenderMode mode, std::vector<Canvas*>& out);
void drawList(const Canvas& canvas, std::vector<DrawItem>& out);

}  // namespace engine::ui
