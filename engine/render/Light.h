#pragma once
// A light on its object: directional lights shine along the object's forward (+z),
// point lights from its position, spot lights from its position along forward.
// The first enabled directional light with `shadows` casts the one shadow map.

#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
 public:
  enum class Type { Directional, Point, Spot };
  Light() = default;
  explicit Light(Type t, Vec3 colour = Vec3(1.0f), float intensity = 1.0f)
      : type(t), color(colour), intensity(intensity) {}

  Type type = Type::Directional;
  Vec3 color{1.0f};       ///< linear RGB
  float intensity = 1.0f; ///< multiplies the colour
  float range = 10.0f;    ///< point and spot: units; light falls to 0 at the range
  float spotAngle = 30.0f;  ///< spot: full cone angle, degrees
  bool shadows = true;    ///< directional only

  /// Direction the light travels (world), for directional and spot lights.
  Vec3 direction() const;
  /// How much of this light reaches world point `p` with surface normal `n` (Lambert,
  /// range and cone falloff, no shadow): the drawing uses the same rule.
  Vec3 illuminance(Vec3 p, Vec3 n) const;
};

}  // namespace engine
