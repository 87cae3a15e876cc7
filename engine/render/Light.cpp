/*
 * Computes the unshadowed light reaching a surface point from the light's transform, type and
 * fields; the normal must have unit length.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vec3 Light::direction() const { return transform().forward(); }

Vec3 Light::illuminance(Vec3 p, Vec3 n) const {
  const Vec3 c = color * intensity;
  if (type == Type::Directional) return c * std::max(glm::dot(n, -direction()), 0.0f);
  const Vec3 toLight = transform().position() - p;
  const float d = glm::length(toLight);
  if (d >= range || d <= 0.0f) return Vec3(0.0f);
  const Vec3 l = toLight / d;
  // Squared falloff: at 5 units of a range of 10, a quarter is left.
  const float fall = 1.0f - d / range;
  float att = fall * fall;
  if (type == Type::Spot) {
    const float half = glm::radians(spotAngle * 0.5f);
    const float cosOuter = std::cos(half), cosInner = std::cos(half * 0.8f);
    const float cd = glm::dot(-l, direction());
    // A 60 degree cone is full within 24 degrees of its axis and fades to zero at 30.
    att *= std::clamp((cd - cosOuter) / std::max(cosInner - cosOuter, 1e-4f), 0.0f, 1.0f);
  }
  return c * att * std::max(glm::dot(n, l), 0.0f);
}

}  // namespace engine
