// The box a light can reach inside a receiver's box (no GL): every point the lit shader
// would light must lie in it, and a spot's box stays near the patch it lights.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/render/detail/Frame.h"

namespace {

using engine::Vec3;
using engine::detail::FrameLights;
using engine::detail::lightReach;

/// A list holding one spot at `at` along `dir`, `range` metres, `angle` degrees across.
FrameLights spot(Vec3 at, Vec3 dir, float range, float angle) {
  FrameLights l;
  l.count = 1;
  l.position[0] = {at, range};
  l.color[0] = {1, 1, 1, 2};
  l.direction[0] = {glm::normalize(dir), std::cos(glm::radians(angle * 0.5f))};
  return l;
}

/// What the lit shader lets a spot add to: within its range and its half angle of its axis.
bool lit(const FrameLights& l, Vec3 x) {
  const Vec3 to = x - Vec3(l.position[0]);
  const float d = glm::length(to);
  return d > 0.0f && d < l.position[0].w && glm::dot(to / d, Vec3(l.direction[0])) > l.direction[0].w;
}

struct Case {
  const char* what;
  Vec3 at, dir;
  float range, angle;
  Vec3 lo, hi;  ///< the receiver
};

const Case kCases[] = {
    {"steep onto a floor", {0, 6, 0}, {0.2f, -1, 0.1f}, 18, 28, {-20, -0.01f, -20}, {20, 0.01f, 20}},
    {"tilted across a stage", {-4, 5, 3}, {0.8f, -0.6f, -0.3f}, 18, 28, {-20, 0, -20}, {20, 1, 20}},
    {"grazing a floor", {0, 0.5f, 0}, {1, -0.02f, 0}, 12, 40, {-20, -0.01f, -20}, {20, 0.01f, 20}},
    {"straight down", {1, 4, 1}, {0, -1, 0}, 10, 60, {-20, -0.01f, -20}, {20, 0.01f, 20}},
    {"along an axis into a wall", {0, 2, -5}, {0, 0, 1}, 8, 30, {-10, 0, 0}, {10, 6, 0.2f}},
    {"wide", {0, 3, 0}, {0, -1, 0.3f}, 9, 150, {-20, -0.01f, -20}, {20, 0.01f, 20}},
};

TEST(LightReach, EveryLitPointOfTheReceiverLiesInTheSpotsBox) {
  std::mt19937 rng(7);
  for (const Case& c : kCases) {
    const FrameLights l = spot(c.at, c.dir, c.range, c.angle);
    Vec3 lo, hi;
    const bool reaches = lightReach(l, 0, c.lo, c.hi, lo, hi);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    int litPoints = 0;
    for (int i = 0; i < 200000; ++i) {
      const Vec3 x = c.lo + (c.hi - c.lo) * Vec3(u(rng), u(rng), u(rng));
      if (!lit(l, x)) continue;
      ++litPoints;
      ASSERT_TRUE(reaches) << c.what;
      ASSERT_TRUE(glm::all(glm::lessThanEqual(lo, x)) && glm::all(glm::lessThanEqual(x, hi)))
          << c.what << ": (" << x.x << ", " << x.y << ", " << x.z << ") lit outside the box";
    }
    EXPECT_GT(litPoints, 0) << c.what << ": the case lights nothing";
  }
}

TEST(LightReach, ATiltedSpotClaimsAboutThePatchItLights) {
  // 18 m of range, 6 m up, 28 degrees across: its patch on the floor is a few metres wide,
  // far less than its range all round (a 36 m square).
  const FrameLights l = spot({0, 6, 0}, {0.3f, -1, 0}, 18, 28);
  Vec3 lo, hi;
  ASSERT_TRUE(lightReach(l, 0, {-20, -0.01f, -20}, {20, 0.01f, 20}, lo, hi));
  EXPECT_LT((hi.x - lo.x) * (hi.z - lo.z), 0.05f * 36 * 36);
  // Pointing up, away from the floor below it: nothing.
  EXPECT_FALSE(lightReach(spot({0, 6, 0}, {0.1f, 1, 0}, 18, 28), 0, {-20, -0.01f, -20}, {20, 0.01f, 20}, lo, hi));
}

TEST(LightReach, PointAndDirectionalLights) {
  FrameLights l;
  l.count = 2;
  l.position[0] = {2, 1, 0, 3};
  l.color[0] = {1, 1, 1, 1};  // point, 3 m
  l.color[1] = {1, 1, 1, 0};  // directional
  Vec3 lo, hi;
  ASSERT_TRUE(lightReach(l, 0, {-20, -1, -20}, {20, 0, 20}, lo, hi));
  EXPECT_NEAR(lo.x, -1.0f, 0.01f);
  EXPECT_NEAR(hi.x, 5.0f, 0.01f);
  EXPECT_FALSE(lightReach(l, 0, {10, -1, -20}, {20, 0, 20}, lo, hi));
  ASSERT_TRUE(lightReach(l, 1, {10, -1, -20}, {20, 0, 20}, lo, hi));
  EXPECT_EQ(lo, Vec3(10, -1, -20));
  EXPECT_EQ(hi, Vec3(20, 0, 20));
}

}  // namespace
