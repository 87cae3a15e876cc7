#pragma once
// Layout of one user-interface element relative to its parent's rectangle.
//
// Anchors (0 … 1 of the parent rectangle, min and max) pin the element to its
// parent: equal anchors pin a point, different anchors stretch with the parent.
// The element's size is (anchorMax − anchorMin) × parent size + sizeDelta; its pivot
// (0 … 1 of its own size) sits at the anchor point blended by the pivot, plus
// anchoredPosition. Rotation about z (degrees, counter-clockwise on screen) and
// scale turn and grow the element about its pivot; they are the object's Transform
// local z Euler angle and local x / y scale, so animations of rotation and scale
// move the UI too.
//
// Units are canvas units (see Canvas.h). The parent rectangle is that of the nearest
// parent object with a RectTransform or the root Canvas; objects without one pass their
// parent's rectangle through. An element outside any canvas lays out against the
// 1920 × 1080 reference.
//
// Everything is computed on demand from the current values (no caching), so a change
// anywhere in the hierarchy shows at once.

#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  /// Canvas units from the anchor point to the pivot.
  Vec2 anchoredPosition{0.0f};
  /// Canvas units added to the anchored span.
  Vec2 sizeDelta{100.0f, 100.0f};

  /// Anchors at one point, with this size.
  void setPointAnchor(Vec2 anchor, Vec2 size);
  /// Anchors at the parent's corners (fills it, less the margins of sizeDelta).
  void stretch();

  /// Degrees about z (counter-clockwise on screen); the Transform's local z angle.
  float rotation() const;
  void setRotation(float degrees);
  /// The Transform's local x / y scale.
  Vec2 scale() const;
  void setScale(Vec2 s);

  /// The element's rectangle in its own frame (the pivot at the origin), unscaled.
  Rect rect() const;
  /// Own frame to canvas space.
  Affine2 localToCanvas() const;
  /// Corners in canvas space: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> corners() const;
  Vec2 canvasCenter() const;
  /// True if the canvas point lies on the (rotated, scaled) rectangle; edges count.
  bool containsCanvasPoint(Vec2 p) const;
  /// The root canvas above (or on) this object, or null.
  Canvas* canvas() const;
};

/// The frame an object lays its children out in: its rectangle in its own frame and
/// that frame's placement in canvas space.
struct LayoutFrame {
  Rect rect;
  Affine2 toCanvas{1.0f};
};
LayoutFrame layoutFrameOf(const SceneObject& obj);
/// The root canvas above or on `obj`, or null.
Canvas* rootCanvasOf(const SceneObject& obj);

}  // namespace engine::ui
