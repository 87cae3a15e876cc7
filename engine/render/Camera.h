#pragma once
// A camera on its object: looks along the object's forward (+z), up is the object's up.
//
// The scene's active camera draws: the first enabled camera on an active object tagged
// "MainCamera", else the first enabled camera at all (Camera::active).

#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
 public:
  enum class Clear { Color, Sky };

  bool orthographic = false;
  float fieldOfView = 60.0f;      ///< perspective: vertical, degrees
  float orthographicSize = 5.0f;  ///< orthographic: half the view height, units
  /// Orthographic: the least half width shown, units (0: none). A narrow window then
  /// shows more height instead of cutting off the sides.
  float orthographicMinHalfWidth = 0.0f;
  /// Perspective: a window narrower than this aspect (width / height, 0: none) shows the
  /// width a window of this aspect shows, and more height, instead of cutting off the sides.
  float widthOfAspect = 0.0f;
  float nearClip = 0.1f;          ///< units
  float farClip = 500.0f;         ///< units

  Clear clear = Clear::Sky;
  Vec4 backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};  ///< Clear::Color
  Vec3 skyTop{0.25f, 0.45f, 0.85f};               ///< Clear::Sky, top of the screen
  Vec3 skyHorizon{0.75f, 0.85f, 0.95f};           ///< Clear::Sky, bottom of the screen
  /// Light every surface gets regardless of the lights (linear RGB).
  Vec3 ambient{0.25f, 0.27f, 0.32f};

  /// World to view (left-handed: view +z looks into the screen).
  Mat4 view() const;
  /// View to clip for a viewport of `aspect` = width / height.
  Mat4 projection(float aspect) const;
  /// Orthographic: the half height shown in a viewport of `aspect` (orthographicSize, or
  /// more when orthographicMinHalfWidth needs it).
  float orthographicHalfHeight(float aspect) const;
  /// Perspective: the vertical field of view (degrees) in a viewport of `aspect`
  /// (fieldOfView, or more when widthOfAspect needs it).
  float verticalFieldOfView(float aspect) const;
  /// World point to window pixels (origin top left) and depth in units; z < 0 behind.
  Vec3 worldToScreenPoint(Vec3 world, Vec2 windowSize) const;

  static Camera* active(const Runtime& rt);
};

}  // namespace engine
