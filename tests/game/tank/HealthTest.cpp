// Destruction of tanks: falling, water and lava, and what an elimination records in which
// game state, through real physics.

#include <gtest/gtest.h>

#include "tests/game/tank/TankFixture.h"

namespace {

using namespace tanktest;

// Tests reach a destruction in two ways: putTank followed by frames lets physics find the fall or
// the pool, while direct TakeDamage and OnDeath calls act at once, without a frame in between.
class HealthTest : public TankTest {
 protected:
  /// Puts seat's tank down just above `at` (a teleport; the body keeps falling from there).
  void putTank(int seat, Vec3 at) {
    tank(seat)->transform().setPosition(at);
    // Cleared so that speed gathered before the teleport does not count towards the falling limit.
    body(seat).setVelocity({0, 0, 0});
  }
  // The first active copy, whichever tank it belongs to; nullptr means that no explosion is
  // showing. Inactive copies have the same name, so the activeSelf check is what tells them apart.
  SceneObject* explosionCopy() {
    for (SceneObject* o : rt().objects())
      if (o->name() == "TankExplosion(Clone)" && o->activeSelf()) return o;
    return nullptr;
  }
};

TEST_F(HealthTest, HealthStartsFullWithAGreenBarAndFadesToRed) {
  party({1, 2});
  loadArena();
  TankHealth& h = health(1);
  EXPECT_FLOAT_EQ(h.m_CurrentHealth, 100.0f);
  EXPECT_FLOAT_EQ(h.m_Slider->value(), 100.0f);
  EXPECT_EQ(h.m_FillImage->color, engine::Vec4(0, 1, 0, 1));
  CommonValues::setGameState(State::PLAY);
  h.TakeDamage(25.0f);
  // The bar works in health units, 100 − 25 = 75, while the colour blends by the share left: red 1
  // − 0.75, green 0.75.
  EXPECT_FLOAT_EQ(h.m_Slider->value(), 75.0f);
  EXPECT_NEAR(h.m_FillImage->color.r, 0.25f, 1e-6f);
  EXPECT_NEAR(h.m_FillImage->color.g, 0.75f, 1e-6f);
  // Every tank's explosion copy waits inactive from the start.
  EXPECT_EQ(explosionCopy(), nullptr);
}

TEST_F(HealthTest, ATankDrivenOffTheEdgeIsDestroyedOnceItFallsFasterThanTheLimit) {
  party({1, 2, 3});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  // Seat 3's tank faces +x; put it at the edge and drive on.
  putTank(3, {19.0f, 0.0f, 0.0f});
  tank(3)->transform().setRotation(engine::fromEuler({0, 90, 0}));
  pads().setAxis(3, engine::InputControl::Vertical, 1.0f);
  float fastest = 0.0f;
  for (int f = 0; f < 120 && tank(3)->activeSelf(); ++f) {
    // Sampled before the frame runs, so the speed that destroys the tank never enters the minimum.
    // Falling is negative y, hence min.
    fastest = std::min(fastest, body(3).velocity().y);
    frames(1);
  }
  EXPECT_FALSE(tank(3)->activeSelf());
  EXPECT_GE(fastest, -TankHealth::kFallingSpeed);  // still within the limit the frame before
  EXPECT_EQ(CommonValues::player(3)->state, 0);
  // The first seat out has nobody below it, so its death_ranking is 0.
  EXPECT_EQ(CommonValues::player(3)->death_ranking, 0);
  SceneObject* boom = explosionCopy();
  ASSERT_NE(boom, nullptr);
  // The explosion appears where the tank was lost, beyond the point where it was put down.
  EXPECT_GT(boom->transform().position().x, 19.0f);
  EXPECT_TRUE(boom->get<engine::ParticleEffect>()->isPlaying());
  EXPECT_TRUE(boom->get<engine::SoundSource>()->isPlaying());
}

TEST_F(HealthTest, WaterAndLavaDestroyATankAtOnce) {
  for (float x : {27.0f, -27.0f}) {
    SCOPED_TRACE(x > 0 ? "Water" : "Lava");
    party({1, 2, 3});
    loadArena();
    CommonValues::setGameState(State::PLAY);
    putTank(1, {x, -0.95f, 0.0f});  // a hair above the surface: touches it long before falling fast
    frames(10);
    EXPECT_FALSE(tank(1)->activeSelf());
    EXPECT_TRUE(health(1).m_Dead);
    EXPECT_EQ(CommonValues::player(1)->state, 0);
    // Three members matter here: one elimination leaves two in play, so the minigame goes on and
    // the count is not cleared by its end.
    EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
  }
}

TEST_F(HealthTest, AfterTheResultIsFixedTanksAreStillDestroyedButScoresStayAsTheyWere) {
  // Time-up: every member has exactly one point from this minigame, and keeps it.
  for (State end : {State::TIMEUP, State::GAMEOVER}) {
    SCOPED_TRACE(CommonValues::stateName(end));
    party({1, 2, 3});
    loadArena();
    CommonValues::setGameState(State::PLAY);
    if (end == State::TIMEUP) {
      CommonValues::setGameState(State::TIMEUP);
      CommonMethods::awardDraw();
      CommonValues::iNumberOfDeaths = 0;
    } else {
      // Seats 2 and 3 go out with 0 and 1 points; the end check then finds seat 1 alone, gives it
      // 2 and sets GAMEOVER.
      CommonMethods::recordPlayerDeath(2);
      CommonMethods::recordPlayerDeath(3);
      CommonMethods::checkGameIsOver();
      ASSERT_EQ(CommonValues::getGameState(), State::GAMEOVER);
    }
    // Taken after the result is fixed and before the lava, so a difference below can come only
    // from the late destruction.
    const auto before = CommonValues::PlayerParameterArray;
    const int deaths = CommonValues::iNumberOfDeaths;
    putTank(1, {-27.0f, -0.95f, 0.0f});  // into the lava
    frames(10);
    EXPECT_FALSE(tank(1)->activeSelf());  // destroyed
    ASSERT_NE(explosionCopy(), nullptr);
    for (int s = 1; s <= 3; ++s) {
      SCOPED_TRACE(s);
      const auto& was = before[static_cast<size_t>(s - 1)];
      const auto& now = *CommonValues::player(s);
      EXPECT_EQ(now.score, was.score);
      EXPECT_EQ(now.death_ranking, was.death_ranking);
      EXPECT_EQ(now.ranking_last_game, was.ranking_last_game);
      // Even the seat's state stays, although its tank is now inactive.
      EXPECT_EQ(now.state, was.state);
    }
    EXPECT_EQ(CommonValues::iNumberOfDeaths, deaths);
    if (end == State::TIMEUP) {
      for (int s = 1; s <= 3; ++s) EXPECT_EQ(CommonValues::player(s)->score, 1);
    }
  }
}

TEST_F(HealthTest, NoEliminationByDamageOnceTheGameIsOver) {
  party({1, 2});
  loadArena();
  CommonValues::setGameState(State::GAMEOVER);
  health(1).TakeDamage(60.0f);
  // Two hits of 60 exceed the full 100, so health alone would call for destruction; GAMEOVER is
  // what prevents it, unlike the lava case above.
  health(1).TakeDamage(60.0f);
  EXPECT_LE(health(1).m_CurrentHealth, 0.0f);
  EXPECT_FALSE(health(1).m_Dead);
  EXPECT_TRUE(tank(1)->activeSelf());
  EXPECT_EQ(CommonValues::player(1)->state, 1);
  EXPECT_EQ(health(1).m_FillImage->color, engine::Vec4(1, 0, 0, 1));
  // The bar stops at 0 even if health itself goes below it, as 100 − 120 would.
  EXPECT_FLOAT_EQ(health(1).m_Slider->value(), 0.0f);
}

TEST_F(HealthTest, DamageAfterTimeUpStillDestroysWithoutScoring) {
  party({1, 2});
  loadArena();
  CommonValues::setGameState(State::TIMEUP);
  CommonMethods::awardDraw();
  health(1).TakeDamage(100.0f);
  EXPECT_TRUE(health(1).m_Dead);
  EXPECT_FALSE(tank(1)->activeSelf());
  EXPECT_EQ(CommonValues::player(1)->score, 1);
  // Both values come from awardDraw. A recorded first elimination would have left death_ranking at
  // 0 instead.
  EXPECT_EQ(CommonValues::player(1)->death_ranking, 1);
}

TEST_F(HealthTest, ASeatOutOfPlayIsNotRecordedTwice) {
  party({1, 2, 3});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  TankHealth& h = health(1);
  h.TakeDamage(100.0f);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
  h.OnDeath();  // a late contact of the deactivated tank
  // A second record would raise the count to 2 and could move the seat's death_ranking from 0 to
  // 1.
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
  EXPECT_EQ(CommonValues::player(1)->death_ranking, 0);
}

TEST_F(HealthTest, ReactivatedTanksStartAtFullHealth) {
  party({1, 2});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  health(1).TakeDamage(30.0f);
  tank(1)->setActive(false);
  // Activation does the reset: the tank was at 70 when switched off. Its body must also be
  // non-kinematic again, or physics would not move it.
  tank(1)->setActive(true);
  EXPECT_FLOAT_EQ(health(1).m_CurrentHealth, 100.0f);
  EXPECT_FALSE(health(1).m_Dead);
  EXPECT_FALSE(body(1).isKinematic());
}

}  // namespace
