// Spawn positions, the point-in-polygon test, the seat perspective and stick rounding.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/game/state/StateFixture.h"

namespace statetest {
namespace {

using engine::Vec3;

class GeometryTest : public StateTest {};

TEST_F(GeometryTest, RandomPositionsStayOnWholeCellsAroundTheRoundedCentre) {
  struct Case {
    Vec3 center;
    float size;
    int xMin, xMax, zMin, zMax;  // inclusive bounds of what may come out
  };
  // The bounds follow from the rounded centre c and the size cut to a whole number s: results run
  // from c - s to c + s - 1, so the upper side is one cell shorter. For centre 3.5 and size 2 that
  // is 4 - 2 = 2 up to 4 + 2 - 1 = 5. With s = 0 the centre cell is the single result.
  const Case cases[] = {
      {{2.5f, 7.0f, -3.5f}, 1.9f, 1, 2, -5, -4},  // cx = 2, cz = −4 (halves to even), s = 1
      {{0.0f, 0.0f, 0.0f}, 5.0f, -5, 4, -5, 4},
      {{3.5f, 0.0f, 1.49f}, 2.0f, 2, 5, -1, 2},   // cx = 4
      {{-1.2f, 3.0f, 6.6f}, 0.7f, -1, -1, 7, 7},  // s = 0: the centre cell itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size);
    std::set<std::pair<int, int>> seen;
    // The largest square has 10 x 10 = 100 cells. If they are equally likely, 2000 draws miss a
    // given one with a chance of about 2 in a billion, so the check for full coverage is stable.
    for (int k = 0; k < 2000; ++k) {
      const Vec3 p = CommonMethods::createRandomPositionInArea(c.center, c.size);
      ASSERT_EQ(p.y, 0.0f);
      // The trip through int and back leaves just whole numbers unchanged.
      ASSERT_EQ(p.x, static_cast<float>(static_cast<int>(p.x)));
      ASSERT_EQ(p.z, static_cast<float>(static_cast<int>(p.z)));
      ASSERT_GE(p.x, c.xMin);
      ASSERT_LE(p.x, c.xMax);
      ASSERT_GE(p.z, c.zMin);
      ASSERT_LE(p.z, c.zMax);
      seen.insert({static_cast<int>(p.x), static_cast<int>(p.z)});
    }
    // Every cell of the square comes up.
    EXPECT_EQ(seen.size(), static_cast<size_t>((c.xMax - c.xMin + 1) * (c.zMax - c.zMin + 1)));
  }
}

TEST_F(GeometryTest, RandomPositionsFollowTheRunSeed) {
  auto draw = [] {
    std::vector<Vec3> out;
    for (int k = 0; k < 20; ++k) out.push_back(CommonMethods::createRandomPositionInArea({0, 0, 0}, 4.0f));
    return out;
  };
  restart(77);
  const auto first = draw();
  // The second restart rewinds the random sequence; without it the next draw would carry on where
  // the first one ended.
  restart(77);
  EXPECT_EQ(draw(), first);
  restart(78);
  EXPECT_NE(draw(), first);
}

TEST_F(GeometryTest, PointInPolygon) {
  const std::vector<Vec3> square{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  const std::vector<Vec3> squareOtherWay(square.rbegin(), square.rend());
  // The triangle lies at height 3 while its test points are at 0, so the polygon's own height must
  // be ignored too. The point (3, 3) is within its bounding box but beyond the slanted side, where
  // x + z = 4.
  const std::vector<Vec3> triangle{{0, 3, 0}, {4, 3, 0}, {0, 3, 4}};
  // An L shape: the notch at x > 1, z > 1 is outside.
  const std::vector<Vec3> ell{{0, 0, 0}, {3, 0, 0}, {3, 0, 1}, {1, 0, 1}, {1, 0, 3}, {0, 0, 3}};
  struct Case {
    const std::vector<Vec3>* polygon;
    Vec3 point;
    bool inside;
  };
  // The points keep off the edges, as with 0.99 and 1.01 around 1, so the result for a point
  // exactly on an edge isn't fixed here.
  const Case cases[] = {
      {&square, {0, 5, 0}, true},  // height is ignored
      {&square, {2, 0, 0}, false},
      {&square, {0.99f, 0, -0.99f}, true},
      {&square, {0, 0, 1.01f}, false},
      {&squareOtherWay, {0, -3, 0}, true},
      {&squareOtherWay, {-1.5f, 0, 0}, false},
      {&triangle, {1, 0, 1}, true},
      {&triangle, {3, 0, 3}, false},
      {&ell, {0.5f, 0, 2.5f}, true},
      {&ell, {2.5f, 0, 0.5f}, true},
      {&ell, {2, 0, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
    EXPECT_EQ(CommonMethods::isPointInPolygon(c.point, *c.polygon), c.inside);
  }
  // Without corners there is no inside, and the call must cope with an empty list.
  EXPECT_FALSE(CommonMethods::isPointInPolygon({0, 0, 0}, {}));
}

TEST_F(GeometryTest, MovementTurnsToTheSeatsViewpoint) {
  const Vec3 up{0, 1, 0};
  const float h = 0.70710678f;
  struct Case {
    int seat;
    Vec3 movement;
    Vec3 expected;
  };
  // A positive angle turns +z towards +x: seat 3 at 90 degrees maps (0, 0, 1) to (1, 0, 0) and, in
  // the last row, x to -z with the length 0.3 kept. Seat 5 at 45 degrees splits forward into h and
  // h.
  const Case cases[] = {
      {1, {0, 0, 1}, {0, 0, 1}},     {2, {0, 0, 1}, {0, 0, -1}},    {2, {1, 0, 0}, {-1, 0, 0}},
      {3, {0, 0, 1}, {1, 0, 0}},     {4, {0, 0, 1}, {-1, 0, 0}},    {5, {0, 0, 1}, {h, 0, h}},
      {6, {0, 0, 1}, {-h, 0, -h}},   {7, {0, 0, 1}, {h, 0, -h}},    {8, {0, 0, 1}, {-h, 0, h}},
      {3, {0.3f, 0, 0}, {0, 0, -0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seat " << c.seat);
    const Vec3 r = CommonMethods::rotateMovementAccordingToPlayerPerspective(c.seat, c.movement, up);
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(r.z, c.expected.z, 1e-5f);
  }
  // The angle comes from the shared table, so a changed table changes the turn.
  CommonValues::fPlayerViewpointArray[0] = 90.0f;
  // Seat 1 normally keeps its direction; with 90 in its entry, forward becomes +x.
  EXPECT_NEAR(CommonMethods::rotateMovementAccordingToPlayerPerspective(1, {0, 0, 1}, up).x, 1.0f, 1e-5f);
  // No such seat: the movement as it came, and one warning.
  engine::log::Capture log;
  const Vec3 same = CommonMethods::rotateMovementAccordingToPlayerPerspective(9, {0, 0, 1}, up);
  // Exact equality is possible because no rotation is applied to an unknown seat.
  EXPECT_EQ(same, Vec3(0, 0, 1));
  EXPECT_EQ(log.count(engine::log::Level::Warning), 1);
}

TEST_F(GeometryTest, StickValuesRoundToOneDecimalHalvesToEven) {
  struct Case {
    float in;
    float out;
  };
  // A tie goes to the even tenth: 0.25 gives 0.2, but 0.35 gives 0.4. As a float 0.35 is slightly
  // below the tie, so the rounding must work on the scaled value 3.5. 0.149 gives 0.1 because it
  // is rounded once, not first to 0.15. For -0.05 a negative zero would also pass, as it compares
  // equal to zero.
  const Case cases[] = {
      {0.0f, 0.0f},   {0.04f, 0.0f},  {0.05f, 0.0f},   {0.06f, 0.1f},   {0.15f, 0.2f},  {0.25f, 0.2f},
      {0.35f, 0.4f},  {0.45f, 0.4f},  {0.55f, 0.6f},   {0.65f, 0.6f},   {0.75f, 0.8f},  {0.85f, 0.8f},
      {0.95f, 1.0f},  {1.0f, 1.0f},   {0.123f, 0.1f},  {0.149f, 0.1f},  {-0.05f, 0.0f}, {-0.06f, -0.1f},
      {-0.15f, -0.2f}, {-0.25f, -0.2f}, {-1.0f, -1.0f}, {0.7071f, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in);
    // The comparison has no tolerance, so the result must be the very float that the literal
    // gives.
    EXPECT_EQ(CommonMethods::roundStick(c.in), c.out);
  }
}

}  // namespace
}  // namespace statetest
