// The closed-form sphere–box contact against Bullet's general convex pair (GJK and EPA),
// whose geometry it replaces: the same normal, point and distance round every feature of
// the box (faces, edges, corners, inside), turned or not.

#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <string>

#include "engine/physics/detail/SphereBox.h"

namespace {

using engine::detail::sphereBoxContact;

btTransform placed(const btVector3& at, const btQuaternion& turn = btQuaternion::getIdentity()) {
  return btTransform(turn, at);
}

TEST(SphereBoxContact, MatchesBulletsConvexPairRoundEveryFeatureOfTheBox) {
  struct Case {
    const char* name;
    btVector3 centre;  // of the sphere, in the world
    btQuaternion turn;  // of the box, centred at (1, 0.5, 2) with half extents (0.48, 0.5, 0.48)
  };
  const btQuaternion none = btQuaternion::getIdentity();
  const btQuaternion turned(btVector3(0.3f, 1.0f, 0.2f).normalized(), 0.7f);
  const Case cases[] = {
      {"off a face", {1.9f, 0.5f, 2.1f}, none},
      {"touching a face", {1.1f, 0.5f, 2.81f}, none},
      {"into a face", {1.2f, 0.3f, 1.25f}, none},
      {"off an edge", {1.75f, 0.2f, 2.8f}, none},
      {"into an edge", {1.6f, 0.0f, 2.6f}, none},
      {"off a corner", {1.7f, 1.3f, 1.3f}, none},
      {"centre just inside", {1.46f, 0.4f, 2.1f}, none},
      {"off a turned face", {1.0f, 0.5f, 3.0f}, turned},
      {"into a turned edge", {1.55f, 0.9f, 2.5f}, turned},
  };
  const btBoxShape box(btVector3(0.48f, 0.5f, 0.48f));
  const btSphereShape sphere(0.32f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const btTransform boxAt = placed({1.0f, 0.5f, 2.0f}, c.turn);
    const btTransform sphereAt = placed(c.centre);
    const engine::detail::SphereBoxContact k = sphereBoxContact(sphere, sphereAt, box, boxAt);

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(&sphere, &box, &simplex, &epa);
    btGjkPairDetector::ClosestPointInput in;
    in.m_transformA = sphereAt;
    in.m_transformB = boxAt;
    btPointCollector out;
    gjk.getClosestPoints(in, out, nullptr);
    ASSERT_TRUE(out.m_hasResult);
    EXPECT_NEAR(k.distance, out.m_distance, 1e-4f);
    EXPECT_NEAR((k.normal - out.m_normalOnBInWorld).length(), 0.0f, 1e-3f);
    EXPECT_NEAR((k.onBox - out.m_pointInWorld).length(), 0.0f, 1e-3f);
    EXPECT_NEAR(k.normal.length(), 1.0f, 1e-5f);
  }
}

TEST(SphereBoxContact, DeepCentreLeavesThroughTheNearestFace) {
  // The centre inside the box's core: out along the face whose plane is nearest.
  const btBoxShape box(btVector3(1.0f, 2.0f, 3.0f));
  const btSphereShape sphere(0.5f);
  const auto k = sphereBoxContact(sphere, placed({0.2f, -1.5f, 0.0f}), box, placed({0, 0, 0}));
  EXPECT_NEAR((k.normal - btVector3(0, -1, 0)).length(), 0.0f, 1e-6f);
  EXPECT_NEAR(k.distance, -(0.5f + 0.5f), 1e-5f);  // 0.5 inside the face, plus the radius
  EXPECT_NEAR((k.onBox - btVector3(0.2f, -2.0f, 0.0f)).length(), 0.0f, 1e-5f);
}

}  // namespace
