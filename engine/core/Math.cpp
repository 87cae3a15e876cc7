#include "engine/core/Math.h"

#include <cmath>

namespace engine {

float wrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // fmod of a tiny negative number plus 360 can round up to 360 itself.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

Quat angleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat fromEuler(Vec3 degrees) {
  const Quat roll = glm::angleAxis(glm::radians(degrees.z), Vec3(0, 0, 1));
  const Quat pitch = glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0));
  const Quat yaw = glm::angleAxis(glm::radians(degrees.y), Vec3(0, 1, 0));
  return yaw * pitch * roll;
}

namespace {
/// The sine of the pitch of the normalised `q` (forward's drop), clamped to −1 … 1.
float pitchSine(const Quat& q, Vec3& forward) {
  forward = q * Vec3(0, 0, 1);
  return glm::clamp(-forward.y, -1.0f, 1.0f);
}
/// Straight up or down: the pitch is exactly ±90 (yaw and roll then turn about one axis).
bool vertical(float s) { return std::abs(s) > 0.99999f; }
}  // namespace

float toEulerPitch(const Quat& qIn) {
  Vec3 f;
  const float s = pitchSine(glm::normalize(qIn), f);
  return wrapDegrees(vertical(s) ? (s > 0 ? 90.0f : -90.0f) : glm::degrees(std::asin(s)));
}

Vec3 toEuler(const Quat& qIn) {
  const Quat q = glm::normalize(qIn);
  Vec3 f;
  const float s = pitchSine(q, f);
  const Vec3 r = q * Vec3(1, 0, 0);
  const Vec3 u = q * Vec3(0, 1, 0);
  float pitch, yaw, roll;
  if (vertical(s)) {
    // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
    pitch = s > 0 ? 90.0f : -90.0f;
    roll = 0.0f;
    yaw = glm::degrees(std::atan2(-r.z, r.x));
  } else {
    pitch = glm::degrees(std::asin(s));
    yaw = glm::degrees(std::atan2(f.x, f.z));
    roll = glm::degrees(std::atan2(r.y, u.y));
  }
  return {wrapDegrees(pitch), wrapDegrees(yaw), wrapDegrees(roll)};
}

float roundStick(float value) {
  constexpr double kTieTolerance = 1e-5;
  const double tenths = static_cast<double>(value) * 10.0;
  const double below = std::floor(tenths);
  double rounded;
  const double fraction = tenths - below;
  if (std::fabs(fraction - 0.5) < kTieTolerance)
    rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
  else
    rounded = fraction > 0.5 ? below + 1.0 : below;  // to the nearer tenth
  return static_cast<float>(rounded / 10.0);
}

}  // namespace engine
