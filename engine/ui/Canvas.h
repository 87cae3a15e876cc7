#pragma once
// The root of a user interface.
//
// Screen space (the default): the canvas covers the window. Its layout works in
// canvas units over a 1920 × 1080 reference: the scale factor (window pixels per
// canvas unit) blends, in log space, the width ratio and the height ratio by
// `matchWidthOrHeight` (0 = scale by width, 1 = scale by height, the default). So a
// 1280 × 720 window shows the same 1920 × 1080 layout at 2/3 scale, and a wider
// window gets a wider canvas of the same height. Canvas space has its origin at the
// bottom left, x right, y up; window pixels have theirs at the top left.
//
// World space: the canvas is a flat board on its object. Its size comes from the
// object's RectTransform (size delta, pivot); one canvas unit is one local unit of
// the object, so the object's scale sets its size in the world. World-space canvases
// are drawn but not pointer-clicked.
//
// Screen canvases draw in ascending `sortOrder`, then in hierarchy order; a later
// canvas is on top of an earlier one.

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class RenderMode { ScreenSpace, WorldSpace };

inline constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpace;
  Vec2 referenceResolution = kReferenceResolution;
  /// 0 … 1: how much the height ratio (rather than the width ratio) sets the scale.
  float matchWidthOrHeight = 1.0f;
  int sortOrder = 0;

  void onCreate() override;

  /// Window pixels per canvas unit for a window of `window` pixels.
  static float scaleFactorFor(Vec2 window, Vec2 reference, float match);
  /// Scale factor for the current window (screen space); 1 in world space.
  float scaleFactor() const;
  /// The window size in pixels as the input backend last reported it.
  Vec2 windowSize() const;
  /// The canvas rectangle in canvas units: (0, 0) … (w, h) in screen space; around the
  /// pivot of the object's RectTransform in world space.
  Rect rect() const;
  /// Window pixels (origin top left) to canvas units (origin bottom left).
  Vec2 windowToCanvas(Vec2 windowPoint) const;
  Vec2 canvasToWindow(Vec2 canvasPoint) const;
  /// World position of a canvas point (world space; screen space maps to z = 0).
  Vec3 canvasToWorld(Vec2 canvasPoint) const;
  /// No canvas above it: it lays out its subtree.
  bool isRootCanvas() const;
};

}  // namespace engine::ui
