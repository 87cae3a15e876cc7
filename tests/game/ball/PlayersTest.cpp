// Paddles, walls and the seat refresh of the ball arena, through real physics.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/ball/BallFixture.h"

namespace {

using namespace balltest;
using game::ball::PlayerHealth;

class PlayersTest : public BallTest {
 protected:
  /// Fires ball 0 from the centre straight at seat's wall and lets it arrive.
  void strike(int seat) {
    launch(0, seatPoint(seat, 4.0f, 3.5f), seatRotation(seat) * Vec3(0, 0, -20));
    advance(0.6);
  }
  float displayScale(int seat) { return rt().find("Health" + std::to_string(seat) + "(Clone)")->transform().localScale().x; }
};

TEST_F(PlayersTest, SeatRefreshSpawnsWhatEachSeatNeeds) {
  party({2, 5, 7});
  CommonValues::player(1)->state = 1;  // left over from an earlier game
  loadArena();
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    const bool plays = s == 2 || s == 5 || s == 7;
    const auto& p = *CommonValues::player(s);
    EXPECT_EQ(p.state, plays ? 1 : 0);
    EXPECT_EQ(p.color_text, "Colour" + std::to_string(s));
    EXPECT_FLOAT_EQ(p.color.r, 0.1f * static_cast<float>(s));
    EXPECT_EQ(paddle(s) != nullptr, plays);
    EXPECT_EQ(players().oActivePlayerHealthCompArray[static_cast<size_t>(s - 1)] != nullptr, plays);
    if (plays) {
      EXPECT_EQ(paddle(s)->get<game::ball::PlayerMovement>()->iPlayerIndex, s);
    }
  }
  EXPECT_EQ(static_cast<int>(rt().findAllComponents<engine::BoxCollider>().size()), 3 + 3 + 5);  // paddles, walls, closed
}

TEST_F(PlayersTest, KnockOutMatchSeatsOnlyModeThree) {
  party({1, 2, 3});
  CommonValues::player(2)->mode = 3;
  CommonValues::player(3)->mode = 3;
  CommonValues::iNumberOfRounds = CommonValues::iMaxNumberOfRounds;
  loadArena();
  EXPECT_EQ(paddle(1), nullptr);
  EXPECT_EQ(CommonValues::player(1)->state, 0);
  EXPECT_NE(paddle(2), nullptr);
  EXPECT_NE(paddle(3), nullptr);
  int closed = 0;
  for (SceneObject* o : rt().objects()) closed += o->name() == "WallClosed(Clone)";
  EXPECT_EQ(closed, 6);  // seat 1 (mode 1, no rounds left) and the five seats outside the party
}

TEST_F(PlayersTest, StrikesGrowTheDisplayAndTheThirdEliminates) {
  party({1, 2, 3, 4});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  strike(2);
  EXPECT_FLOAT_EQ(displayScale(2), 5.5f);
  strike(2);
  EXPECT_FLOAT_EQ(displayScale(2), 8.25f);
  EXPECT_EQ(CommonValues::player(2)->state, 1);
  strike(2);
  EXPECT_FLOAT_EQ(displayScale(2), 11.0f);
  const auto& p = *CommonValues::player(2);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.death_ranking, 0);
  EXPECT_EQ(p.ranking_last_game, 4);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
  advance(0.1);  // no sound board: the paddle leaves at once
  EXPECT_EQ(paddle(2), nullptr);
  // A seat that is out takes no more strikes; the wall stays and rebounds.
  strike(2);
  EXPECT_FLOAT_EQ(displayScale(2), 11.0f);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
}

TEST_F(PlayersTest, StrikeLampsShowTheStrikesLeft) {
  party({1, 2});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  SceneObject* wall = players().oActivePlayerWallArray[1].get();
  ASSERT_NE(wall, nullptr);
  auto& lights = wall->add<game::ball::StrikeLights>();
  for (int k = 0; k < 3; ++k) lights.oLampArray.emplace_back(&rt().createObject("Lamp" + std::to_string(k), wall));
  auto lit = [&] {
    int n = 0;
    for (auto& lamp : lights.oLampArray) n += lamp->activeSelf();
    return n;
  };
  frames(1);
  EXPECT_EQ(wall->get<PlayerHealth>()->strikesLeft(), 3);
  EXPECT_EQ(lit(), 3);
  for (int left : {2, 1, 0}) {
    strike(2);
    EXPECT_EQ(wall->get<PlayerHealth>()->strikesLeft(), left);
    EXPECT_EQ(lit(), left);
  }
  // The lamps stay out once the seat is out.
  strike(2);
  EXPECT_EQ(lit(), 0);
}

TEST_F(PlayersTest, StrikesCountAfterTimeUpButNotOnceTheGameIsOver) {
  party({1, 2});
  loadArena();
  CommonValues::setGameState(State::TIMEUP);
  strike(1);
  EXPECT_FLOAT_EQ(displayScale(1), 5.5f);
  CommonValues::setGameState(State::GAMEOVER);
  strike(1);
  EXPECT_FLOAT_EQ(displayScale(1), 5.5f);
}

TEST_F(PlayersTest, AThirdStrikeAfterTheResultIsFixedEliminatesNobody) {
  for (State fixed : {State::TIMEUP, State::DRAWN}) {
    party({1, 2});
    loadArena();
    CommonValues::setGameState(fixed);
    const int score = CommonValues::player(1)->score;
    for (int k = 0; k < 3; ++k) strike(1);
    EXPECT_EQ(CommonValues::player(1)->state, 1) << static_cast<int>(fixed);
    EXPECT_EQ(CommonValues::player(1)->score, score);
    EXPECT_EQ(CommonValues::iNumberOfDeaths, 0);
  }
}

TEST_F(PlayersTest, TeamMembersAreCountedInAndOut) {
  party({1, 2, 3}, {1, 2, 2});
  loadArena();
  EXPECT_EQ(CommonValues::TeamParameterArray[1].active_member, 2);
  EXPECT_EQ(CommonValues::TeamParameterArray[0].active_member, 1);
  EXPECT_EQ(paddle(2)->get<engine::MeshRenderer>()->sharedMaterial()->name, "Team2");
  CommonValues::setGameState(State::PLAY);
  for (int seat : {2, 3})
    for (int k = 0; k < 3; ++k) players().oActivePlayerHealthCompArray[static_cast<size_t>(seat - 1)]->TakeDamage();
  EXPECT_EQ(CommonValues::TeamParameterArray[1].active_member, 0);
}

TEST_F(PlayersTest, StickMovesAtFullSpeedInTheSeatsFrame) {
  struct Case {
    int seat;
    float h, v;
    Vec3 direction;  // world direction of travel; zero: no movement
  };
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {1, 0.04f, 0.0f, {0, 0, 0}},   // rounds to 0
      {1, 0.1f, 0.0f, {1, 0, 0}},    // the smallest deflection that counts: full speed
      {1, -0.1f, 0.0f, {-1, 0, 0}},  // to the left
      {1, 0.0f, 0.1f, {0, 0, 1}},    // forward, away from seat 1's side
      {3, 0.0f, 1.0f, {1, 0, 0}},    // the 90° seat pushing forward goes along +x
      {2, 0.0f, 0.3f, {0, 0, -1}},   // the 180° seat pushing forward goes along −z
      {5, 0.0f, 0.5f, {d, 0, d}},    // 45°
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seat * 1000 + static_cast<int>(c.h * 100) * 10 + static_cast<int>(c.v * 100));
    party({c.seat, c.seat == 1 ? 2 : 1});
    loadArena();
    CommonValues::setGameState(State::PLAY);
    const Vec3 start = paddle(c.seat)->transform().position();
    pads().setAxis(c.seat, engine::InputControl::Horizontal, c.h);
    pads().setAxis(c.seat, engine::InputControl::Vertical, c.v);
    const auto steps0 = rt().time().physicsStepCount;
    frames(6);
    const float moved = 15.0f * static_cast<float>(rt().time().physicsStepCount - steps0) * 0.02f;
    const Vec3 delta = paddle(c.seat)->transform().position() - start;
    EXPECT_NEAR(delta.x, c.direction.x * moved, 1e-3f);
    EXPECT_NEAR(delta.z, c.direction.z * moved, 1e-3f);
    EXPECT_NEAR(delta.y, 0.0f, 1e-4f);
  }
}

TEST_F(PlayersTest, PaddlesStandStillOutsidePlay) {
  for (State s : {State::INIT, State::START, State::SET, State::TIMEUP, State::DRAWN}) {
    SCOPED_TRACE(CommonValues::stateName(s));
    party({1, 2});
    loadArena();
    CommonValues::setGameState(s);
    const Vec3 start = paddle(1)->transform().position();
    pads().setAxis(1, engine::InputControl::Horizontal, 1.0f);
    advance(0.2);
    EXPECT_LT(glm::length(paddle(1)->transform().position() - start), 1e-5f);
  }
}

TEST_F(PlayersTest, StepsLeavingTheAreaAreRefusedAndAStrayPaddleReturns) {
  party({1, 2});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  // Held to the right for a second: it stops short of the area's border and stays there.
  pads().setAxis(1, engine::InputControl::Horizontal, 1.0f);
  advance(1.0);
  const float x = paddle(1)->transform().position().x;
  EXPECT_GT(x, 2.0f);
  EXPECT_LE(x, 2.3f);
  pads().setAxis(1, engine::InputControl::Horizontal, 0.0f);
  // Pushed out of the area (as a collision would): back on the spawn point at the next step.
  paddle(1)->transform().setPosition({0, 0, 0});
  advance(0.05);
  EXPECT_LT(glm::length(paddle(1)->transform().position() - seatPoint(1, kPaddleSpawn)), 1e-4f);
}

}  // namespace
