/*
 * Computes the easing curves as plain functions of k, without state or clamping, so callers keep k
 * within 0 … 1. Most Out curves are written with j = k - 1, which runs from -1 to 0. Most InOut
 * curves double k into m, use the In shape below m = 1 and the Out shape from there on, each
 * scaled to half the height so that they meet at 0.5.
 */
#include "game/arenas/flyer/Easing.h"

#include <cmath>

namespace Pellwick::ArcadeGame::WingDrift {

namespace {
constexpr float kPi = 3.14159265358979f;
// One period of the elastic wobble is 0.4 of the curve.
constexpr float kElasticTurn = 2.0f * kPi / 0.4f;
float pow2(float e) { return std::pow(2.0f, e); }
}  // namespace

float Easing::Linear(float k) { return k; }

float Easing::Quadratic::In(float k) { return k * k; }
// Equals 1 - (1 - k)²; k = 0.5 gives 0.75.
float Easing::Quadratic::Out(float k) { return k * (2.0f - k); }
float Easing::Quadratic::InOut(float k) {
  const float m = 2.0f * k;
  if (m < 1.0f) return 0.5f * m * m;
  // At m = 1 this is -0.5 × (0 - 1) = 0.5, and at m = 2 it is -0.5 × (-1 - 1) = 1.
  return -0.5f * ((m - 1.0f) * (m - 3.0f) - 1.0f);
}

float Easing::Cubic::In(float k) { return k * k * k; }
float Easing::Cubic::Out(float k) {
  const float j = k - 1.0f;
  return j * j * j + 1.0f;
}
float Easing::Cubic::InOut(float k) {
  const float m = 2.0f * k;
  if (m < 1.0f) return 0.5f * m * m * m;
  const float j = m - 2.0f;
  return 0.5f * (j * j * j + 2.0f);
}

float Easing::Quartic::In(float k) { return k * k * k * k; }
float Easing::Quartic::Out(float k) {
  const float j = k - 1.0f;
  // An even power drops the sign of j, so it is subtracted from 1; the cubic and quintic curves
  // add theirs.
  return 1.0f - j * j * j * j;
}
float Easing::Quartic::InOut(float k) {
  const float m = 2.0f * k;
  if (m < 1.0f) return 0.5f * m * m * m * m;
  const float j = m - 2.0f;
  return -0.5f * (j * j * j * j - 2.0f);
}

float Easing::Quintic::In(float k) { return k * k * k * k * k; }
float Easing::Quintic::Out(float k) {
  const float j = k - 1.0f;
  return j * j * j * j * j + 1.0f;
}
float Easing::Quintic::InOut(float k) {
  const float m = 2.0f * k;
  if (m < 1.0f) return 0.5f * m * m * m * m * m;
  const float j = m - 2.0f;
  return 0.5f * (j * j * j * j * j + 2.0f);
}

float Easing::Sinusoidal::In(float k) { return 1.0f - std::cos(k * kPi / 2.0f); }
float Easing::Sinusoidal::Out(float k) { return std::sin(k * kPi / 2.0f); }
float Easing::Sinusoidal::InOut(float k) { return 0.5f * (1.0f - std::cos(kPi * k)); }

// The power alone would give 1/1024 at k = 0, hence the exact test.
float Easing::Exponential::In(float k) { return k == 0.0f ? 0.0f : std::pow(1024.0f, k - 1.0f); }
float Easing::Exponential::Out(float k) { return k == 1.0f ? 1.0f : 1.0f - pow2(-10.0f * k); }
float Easing::Exponential::InOut(float k) {
  if (k == 0.0f) return 0.0f;
  if (k == 1.0f) return 1.0f;
  const float m = 2.0f * k;
  if (m < 1.0f) return 0.5f * std::pow(1024.0f, m - 1.0f);
  return 0.5f * (2.0f - pow2(-10.0f * (m - 1.0f)));
}

// A quarter circle; k beyond 1 would make the root's argument negative and the result NaN.
float Easing::Circular::In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }
float Easing::Circular::Out(float k) {
  const float j = k - 1.0f;
  return std::sqrt(1.0f - j * j);
}
float Easing::Circular::InOut(float k) {
  const float m = 2.0f * k;
  if (m < 1.0f) return -0.5f * (std::sqrt(1.0f - m * m) - 1.0f);
  const float j = m - 2.0f;
  return 0.5f * (std::sqrt(1.0f - j * j) + 1.0f);
}

float Easing::Elastic::In(float k) {
  if (k == 0.0f) return 0.0f;
  if (k == 1.0f) return 1.0f;
  // At k = 1 the sine is sin(-π/2) = -1 and the leading minus turns it into 1; at k = 0 the
  // formula would leave about -0.001, which the test above replaces by 0.
  return -pow2(10.0f * (k - 1.0f)) * std::sin((k - 1.1f) * kElasticTurn);
}
float Easing::Elastic::Out(float k) {
  if (k == 0.0f) return 0.0f;
  if (k == 1.0f) return 1.0f;
  return pow2(-10.0f * k) * std::sin((k - 0.1f) * kElasticTurn) + 1.0f;
}
float Easing::Elastic::InOut(float k) {
  const float m = 2.0f * k;
  if (m < 1.0f) return -0.5f * pow2(10.0f * (m - 1.0f)) * std::sin((m - 1.1f) * kElasticTurn);
  return 0.5f * pow2(-10.0f * (m - 1.0f)) * std::sin((m - 1.1f) * kElasticTurn) + 1.0f;
}

// Negative until k passes s / (s + 1), about 0.63, which is the pull back before the start.
float Easing::Back::In(float k) { return k * k * ((s + 1.0f) * k - s); }
float Easing::Back::Out(float k) {
  const float j = k - 1.0f;
  return j * j * ((s + 1.0f) * j + s) + 1.0f;
}
float Easing::Back::InOut(float k) {
  const float m = 2.0f * k;
  if (m < 1.0f) return 0.5f * (m * m * ((s2 + 1.0f) * m - s2));
  const float j = m - 2.0f;
  return 0.5f * (j * j * ((s2 + 1.0f) * j + s2) + 2.0f);
}

// Out turned round in both time and height.
float Easing::Bounce::In(float k) { return 1.0f - Out(1.0f - k); }
// Four parabolas of equal steepness that touch 1 where they join. The second has its low point
// 0.75 at k = 1.5 / 2.75, and half a unit of 1 / 2.75 to either side adds 7.5625 × 0.0331 = 0.25.
float Easing::Bounce::Out(float k) {
  constexpr float a = 7.5625f, d = 2.75f;
  if (k < 1.0f / d) return a * k * k;
  if (k < 2.0f / d) {
    const float j = k - 1.5f / d;
    return a * j * j + 0.75f;
  }
  if (k < 2.5f / d) {
    const float j = k - 2.25f / d;
    return a * j * j + 0.9375f;
  }
  const float j = k - 2.625f / d;
  return a * j * j + 0.984375f;
}
float Easing::Bounce::InOut(float k) {
  if (k < 0.5f) return 0.5f * In(2.0f * k);
  return 0.5f * Out(2.0f * k - 1.0f) + 0.5f;
}

}  // namespace Pellwick::ArcadeGame::WingDrift
