#pragma once
// Vector maths for the engine and the game: GLM types, plus the Euler-angle
// convention of the world.
//
// The world is left-handed: x right, y up, z forward. A positive turn about +y
// takes +z to +x (clockwise seen from above). Euler angles (degrees) compose
// roll about z, then pitch about x, then yaw about y, all about world axes, and
// read back in 0 … 360.

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Rotation from Euler angles in degrees (x = pitch, y = yaw, z = roll).
Quat fromEuler(Vec3 degrees);
/// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 toEuler(const Quat& q);
/// toEuler(q).x, the same float, without the other two angles.
float toEulerPitch(const Quat& q);
/// A turn of `degrees` about `axis`.
Quat angleAxis(float degrees, Vec3 axis);
/// Maps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);

/// A stick value rounded to one decimal place, halves to even (0.05 and -0.05 read 0, 0.15
/// reads 0.2). A float such as 0.05f lies a hair off the decimal it was written as; that
/// hair still counts as an exact half.
float roundStick(float value);

/// How much `m` stretches lengths at most along its axes: the longest of its first three
/// columns (a placement's largest scale).
inline float largestScale(const Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

inline constexpr Quat identityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

}  // namespace engine
