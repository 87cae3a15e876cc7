/*
 * Computes a canvas's scale and rectangle and converts points between window, canvas and world.
 * The screen-space results derive from the current window size at each call, so nothing is cached
 * or needs refreshing after a resize.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

void Canvas::onCreate() { UiService::of(runtime()); }

float Canvas::scaleFactorFor(Vec2 window, Vec2 reference, float match) {
  // Keeps zero sizes out of the divisions and logarithms below.
  if (window.x <= 0.0f || window.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
  const float m = std::clamp(match, 0.0f, 1.0f);
  const float logW = std::log2(window.x / reference.x);
  const float logH = std::log2(window.y / reference.y);
  // A 960 × 1080 window against 1920 × 1080 with match 0.5 gives logs -1 and 0, so 2^-0.5, about
  // 0.71.
  return std::exp2(logW + (logH - logW) * m);
}

Vec2 Canvas::windowSize() const { return runtime().input().current().windowSize; }

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  return scaleFactorFor(windowSize(), referenceResolution, matchWidthOrHeight);
}

Rect Canvas::rect() const {
  if (renderMode == RenderMode::ScreenSpace) return {{0.0f, 0.0f}, windowSize() / scaleFactor()};
  const RectTransform* rt = object().get<RectTransform>();
  const Vec2 size = rt ? rt->sizeDelta : referenceResolution;
  const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f);
  // Size 400 × 200 with pivot 0.5 spans (-200, -100) to (200, 100).
  return {-pivot * size, (Vec2(1.0f) - pivot) * size};
}

Vec2 Canvas::windowToCanvas(Vec2 p) const {
  const float s = scaleFactor();
  // y is flipped in window pixels before scaling.
  return {p.x / s, (windowSize().y - p.y) / s};
}

Vec2 Canvas::canvasToWindow(Vec2 p) const {
  const float s = scaleFactor();
  return {p.x * s, windowSize().y - p.y * s};
}

Vec3 Canvas::canvasToWorld(Vec2 p) const {
  if (renderMode == RenderMode::ScreenSpace) return {p.x, p.y, 0.0f};
  return transform().transformPoint(Vec3(p.x, p.y, 0.0f));
}

bool Canvas::isRootCanvas() const {
  for (const SceneObject* o = object().parent(); o; o = o->parent())
    if (o->get<Canvas>()) return false;
  return true;
}

}  // namespace engine::ui
