// Serving, paddle rebounds and the ball watch, through real physics.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/ball/BallFixture.h"

namespace {

using namespace balltest;
using game::ball::BallMovement;

class BallsTest : public BallTest {
 protected:
  BallMovement& movement(int n) { return *ball(n)->get<BallMovement>(); }
};

TEST_F(BallsTest, HitFactorIsTheOffsetInPaddleExtents) {
  struct Case {
    Vec3 ball, paddle, size, expected;
  };
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {{0, 0, 1}, {0, 0, 0}, {5, 1, 1}, {0, 0, 1}},        // in front of the centre: straight out
      {{2.5f, 0, 0.5f}, {0, 0, 0}, {5, 1, 1}, {d, 0, d}},  // near the end: 45°
      {{-1, 3, -1}, {0, 0, 0}, {1, 1, 5}, {-0.9806f, 0, -0.1961f}},  // height ignored
      {{4, 0, 7}, {4, 0, 7}, {5, 1, 1}, {0, 0, 0}},        // no offset: no direction
  };
  for (const Case& c : cases) {
    engine::Bounds b;
    b.center = c.paddle;
    b.extents = c.size * 0.5f;
    const Vec3 r = BallMovement::calculateHitFactor(c.ball, c.paddle, b);
    EXPECT_NEAR(r.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(r.y, 0.0f, 1e-6f);
    EXPECT_NEAR(r.z, c.expected.z, 1e-4f);
    EXPECT_EQ(BallMovement::calculateHitFactorWall(c.ball, c.paddle, b), r);
  }
}

TEST_F(BallsTest, APaddleSendsTheBallOffAtItsFormerSpeed) {
  struct Case {
    float side;  // offset of the ball's path from the paddle's centre along the paddle
  };
  for (const Case& c : {Case{0.0f}, Case{2.0f}}) {
    SCOPED_TRACE(c.side);
    party({1, 2});
    loadArena();
    // Seat 1's paddle sits at z = −11, long side along x. The ball comes down at 10 units/s.
    launch(0, {c.side, 0, -6}, {0, 0, -10});
    advance(0.6);
    const Vec3 v = ball(0)->get<engine::RigidBody>()->velocity();
    EXPECT_NEAR(std::hypot(v.x, v.z), 10.0f, 0.05f);
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    // Straight back, or sideways by the offset over the paddle's length (5) against the
    // ball's depth in front of it (over its depth of 1): between touching (1.05) and the
    // contact margin of one step.
    EXPECT_GT(v.z, 0.0f);
    EXPECT_GE(v.x / v.z, c.side / 5.0f / 1.3f - 1e-4f);
    EXPECT_LE(v.x / v.z, c.side / 5.0f / 1.05f + 1e-4f);
  }
}

TEST_F(BallsTest, ServedAtRestFromTheLowestSeatInPlay) {
  party({3, 6});
  CommonValues::setMaxNumberOfBalls(3);
  loadArena();
  ASSERT_NE(ball(0), nullptr);
  EXPECT_EQ(ball(0)->name(), "Ball_0");
  EXPECT_EQ(CommonValues::NumberOfBalls(), 1);
  const Vec3 p = ball(0)->transform().position();
  const Vec3 c = rt().find("AreaPlayer2")->transform().position();  // seat 3
  EXPECT_LE(std::fabs(p.x - std::nearbyint(c.x) + 0.5f), 1.0f);
  EXPECT_LE(std::fabs(p.z - std::nearbyint(c.z) + 0.5f), 1.0f);
  EXPECT_EQ(p.x, std::floor(p.x));
  EXPECT_EQ(glm::length(ball(0)->get<engine::RigidBody>()->velocity()), 0.0f);

  // Seat 3 is out: the next serve comes from seat 6.
  CommonMethods::recordPlayerDeath(3);
  balls().addBall(CommonValues::NumberOfBalls());
  EXPECT_EQ(balls().oAreaObj->name(), "AreaPlayer5");
  EXPECT_EQ(ball(1)->name(), "Ball_1");
  balls().addBall(CommonValues::NumberOfBalls());
  EXPECT_EQ(ball(2)->name(), "Ball_2");
  balls().addBall(CommonValues::NumberOfBalls());  // at the limit: nothing
  EXPECT_EQ(CommonValues::NumberOfBalls(), 3);

  // Nobody in play: nowhere to serve from, so no ball and no change of the count.
  CommonMethods::recordPlayerDeath(6);
  balls().deleteBall(1);
  balls().addBall(1);
  EXPECT_EQ(ball(1), nullptr);
  EXPECT_EQ(CommonValues::NumberOfBalls(), 2);
}

TEST_F(BallsTest, TheServeHintShowsAtTheServingSeatWhileABallWaitsInPlay) {
  party({3, 6});
  loadScene("BallFixture", [](engine::Runtime& r) {
    buildArena(r);
    auto& hint = r.createObject("ServeHint").add<game::ball::ServeHint>();
    for (int s = 1; s <= 8; ++s) hint.oHintArray.emplace_back(&r.createObject("Hint" + std::to_string(s)));
  });
  frames(1);
  auto& hint = *rt().find("ServeHint")->get<game::ball::ServeHint>();
  auto shown = [&] {
    std::vector<int> seats;
    for (size_t i = 0; i < hint.oHintArray.size(); ++i)
      if (hint.oHintArray[i]->activeSelf()) seats.push_back(static_cast<int>(i) + 1);
    return seats;
  };
  EXPECT_EQ(shown(), std::vector<int>{});  // not in play yet
  CommonValues::setGameState(State::PLAY);
  frames(1);
  EXPECT_EQ(hint.servingSeat(), 3);
  EXPECT_EQ(shown(), std::vector<int>{3});
  // Seat 3 out: the waiting ball is now seat 6's to serve.
  CommonMethods::recordPlayerDeath(3);
  frames(1);
  EXPECT_EQ(shown(), std::vector<int>{6});
  // Kicked off: nothing waits, no hint.
  launch(0, {0, 0, 0}, {0, 0, 10});
  frames(2);
  EXPECT_EQ(shown(), std::vector<int>{});
}

TEST_F(BallsTest, KickOffNeedsMoreThanThreeUnitsPerSecond) {
  for (float speed : {3.0f, 3.01f}) {
    SCOPED_TRACE(speed);
    party({1, 2});
    loadArena();
    launch(0, {0, 0, 0}, {0, 0, speed});
    frames(2);
    EXPECT_NEAR(movement(0).fSpeed, speed, 1e-4f);
    EXPECT_EQ(movement(0).bKickOff, speed > 3.0f);
  }
}

TEST_F(BallsTest, TheWatchReplacesLostAndStalledBallsInPlayOnly) {
  struct Case {
    const char* what;
    Vec3 at;
    Vec3 velocity;  // after the kick-off; along the bound, so that it stays where it was put
    State state;
    bool replaced;
  };
  const Case cases[] = {
      {"on the bound", {14.0f, 0, 0}, {0, 0, 5}, State::PLAY, false},
      {"past the bound", {14.01f, 0, 0}, {0, 0, 5}, State::PLAY, true},
      {"past the far bound", {0, 0, -14.01f}, {5, 0, 0}, State::PLAY, true},
      {"lost after the end", {14.01f, 0, 0}, {0, 0, 5}, State::GAMEOVER, false},
      {"slow, rounds to 2.9", {0, 0, 0}, {2.94f, 0, 0}, State::PLAY, true},
      {"slow, rounds to 3.0", {0, 0, 0}, {2.96f, 0, 0}, State::PLAY, false},
      {"stopped after the end", {0, 0, 0}, {0, 0, 0}, State::TIMEUP, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    party({1, 2});
    loadArena();
    // Kicked off first where nothing is in the way, then set to the case.
    launch(0, {0, 0, 0}, {5, 0, 0});
    frames(1);
    ASSERT_TRUE(movement(0).bKickOff);
    CommonValues::setGameState(c.state);
    engine::Ref<SceneObject> before = ball(0);
    launch(0, c.at, c.velocity);
    frames(1);
    EXPECT_EQ(before.get() == nullptr, c.replaced);
    ASSERT_NE(ball(0), nullptr);
    EXPECT_EQ(ball(0)->name(), "Ball_0");
    EXPECT_EQ(CommonValues::NumberOfBalls(), 1);
    EXPECT_EQ(movement(0).bKickOff, !c.replaced);
  }
}

TEST_F(BallsTest, AnUnkickedBallIsNeverStalled) {
  party({1, 2});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  engine::Ref<SceneObject> first = ball(0);
  advance(2.0);
  EXPECT_EQ(ball(0), first.get());
}

}  // namespace
