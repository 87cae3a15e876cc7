/*
 * Computes where an element lies by recursion through its parents. layoutFrameOf() starts from the
 * root canvas rectangle, or the reference rectangle without one, and each RectTransform on the way
 * down derives its size and pivot from the parent's frame and appends its placement to the matrix.
 * The rectangle, corner, centre and hit queries each run that recursion anew, so code that needs
 * several results can call layoutFrameOf() once.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// Scales first, then turns, then moves. With 90 degrees and scale (2, 1), the point (1, 0) lands
// at position + (0, 2).
Affine2 placement(Vec2 position, float degrees, Vec2 scale) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), s = std::sin(r);
  // Columns: x axis, y axis, translation.
  return Affine2(glm::vec3(c * scale.x, s * scale.x, 0.0f), glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                 glm::vec3(position, 1.0f));
}

}  // namespace

Canvas* rootCanvasOf(const SceneObject& obj) {
  Canvas* found = nullptr;
  // Goes on to the top of the hierarchy, so among nested canvases the outermost is returned.
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (Canvas* c = o->get<Canvas>()) found = c;
  return found;
}

LayoutFrame layoutFrameOf(const SceneObject& obj) {
  if (const Canvas* c = obj.get<Canvas>(); c && c->isRootCanvas()) return {c->rect(), Affine2(1.0f)};
  const LayoutFrame parent =
      obj.parent() ? layoutFrameOf(*obj.parent()) : LayoutFrame{{{0.0f, 0.0f}, kReferenceResolution}, Affine2(1.0f)};
  const RectTransform* rt = obj.get<RectTransform>();
  // The parent's frame passes through unchanged, so this object's own Transform has no effect on
  // the layout below it.
  if (!rt) return parent;
  const Vec2 psize = parent.rect.size();
  const Vec2 anchorLo = parent.rect.min + rt->anchorMin * psize;
  const Vec2 anchorHi = parent.rect.min + rt->anchorMax * psize;
  const Vec2 size = (rt->anchorMax - rt->anchorMin) * psize + rt->sizeDelta;
  // Example along x: parent 0 … 1920, anchors 0 and 1, sizeDelta -100, pivot 0.5 and no offset
  // give size 1820 and the pivot at 960. The rectangle is then -910 … 910, which spans 50 … 1870
  // in the parent.
  const Vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * rt->pivot + rt->anchoredPosition;
  LayoutFrame out;
  out.rect = {-rt->pivot * size, (Vec2(1.0f) - rt->pivot) * size};
  // The parent's matrix stands on the left, so its rotation and scale carry the child along.
  out.toCanvas = parent.toCanvas * placement(pivotAt, rt->rotation(), rt->scale());
  return out;
}

void RectTransform::setPointAnchor(Vec2 anchor, Vec2 size) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
}

void RectTransform::stretch() {
  anchorMin = Vec2(0.0f);
  anchorMax = Vec2(1.0f);
  sizeDelta = Vec2(0.0f);
}

float RectTransform::rotation() const {
  // The local z angle, read back in -180 … 180 so that small turns stay small.
  float z = transform().localEulerAngles().z;
  if (z > 180.0f) z -= 360.0f;
  return z;
}

void RectTransform::setRotation(float degrees) {
  Vec3 e = transform().localEulerAngles();
  e.z = degrees;
  transform().setLocalEulerAngles(e);
}

Vec2 RectTransform::scale() const {
  const Vec3 s = transform().localScale();
  return {s.x, s.y};
}

void RectTransform::setScale(Vec2 s) { transform().setLocalScale({s.x, s.y, transform().localScale().z}); }

Rect RectTransform::rect() const { return layoutFrameOf(object()).rect; }

Affine2 RectTransform::localToCanvas() const { return layoutFrameOf(object()).toCanvas; }

std::array<Vec2, 4> RectTransform::corners() const {
  const LayoutFrame f = layoutFrameOf(object());
  return {apply(f.toCanvas, f.rect.min), apply(f.toCanvas, {f.rect.min.x, f.rect.max.y}), apply(f.toCanvas, f.rect.max),
          apply(f.toCanvas, {f.rect.max.x, f.rect.min.y})};
}

Vec2 RectTransform::canvasCenter() const {
  const LayoutFrame f = layoutFrameOf(object());
  return apply(f.toCanvas, f.rect.center());
}

bool RectTransform::containsCanvasPoint(Vec2 p) const {
  const LayoutFrame f = layoutFrameOf(object());
  // A matrix with a determinant of zero has no inverse to map the point back with.
  if (std::abs(glm::determinant(f.toCanvas)) < 1e-12f) return false;  // scaled to nothing
  return f.rect.contains(apply(glm::inverse(f.toCanvas), p));
}

Canvas* RectTransform::canvas() const { return rootCanvasOf(object()); }

}  // namespace engine::ui
