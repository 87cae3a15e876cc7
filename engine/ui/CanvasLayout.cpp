/*
 * Compares the root canvas's size with the last one applied and runs the callback on a difference;
 * without a root canvas the reference resolution is used.
 */
#include "engine/ui/CanvasLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
Vec2 canvasSizeOf(const SceneObject& obj) {
  const Canvas* c = rootCanvasOf(obj);
  return c ? c->rect().size() : kReferenceResolution;
}
}  // namespace

void CanvasLayout::onFrame() {
  if (canvasSizeOf(object()) != appliedFor_) relayout();
}

void CanvasLayout::relayout() {
  appliedFor_ = canvasSizeOf(object());
  if (apply) apply(appliedFor_);
}

}  // namespace engine::ui
