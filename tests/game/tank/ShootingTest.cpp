// Charging and firing, and what a shell does where it explodes, through real physics.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/tank/TankFixture.h"

namespace {

using namespace tanktest;
using engine::InputControl;

class ShootingTest : public TankTest {
 protected:
  void SetUp() override {
    party({1, 2});
    loadArena();
    CommonValues::setGameState(State::PLAY);
  }
  engine::ui::Slider& aim(int seat) { return *shooting(seat).m_AimSlider; }
  /// Horizontal speed of the newest shell at its spawn frame.
  float shellSpeed(SceneObject& s) {
    const Vec3 v = s.get<engine::RigidBody>()->velocity();
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  }
};

TEST_F(ShootingTest, ATapFiresAtTheMinimumSpeedWithItsSounds) {
  pads().tap(1, InputControl::Button1);
  frames(1);  // pressed: the charge starts
  EXPECT_EQ(sound(1, 1).clip(), clips().charging);
  EXPECT_TRUE(sound(1, 1).isPlaying());
  EXPECT_TRUE(shells().empty());
  frames(1);  // released: fired
  ASSERT_EQ(shells().size(), 1u);
  EXPECT_NEAR(shellSpeed(*shells()[0]), 15.0f, 1e-3f);
  EXPECT_EQ(sound(1, 2).clip(), clips().fire);
  EXPECT_TRUE(sound(1, 2).isPlaying());
  // The shell leaves the muzzle along the tank's forward direction (+z for seat 1).
  const Vec3 v = shells()[0]->get<engine::RigidBody>()->velocity();
  EXPECT_NEAR(v.x, 0.0f, 1e-4f);
  EXPECT_GT(v.z, 14.9f);
  EXPECT_FLOAT_EQ(shooting(1).m_CurrentLaunchForce, 15.0f);
}

TEST_F(ShootingTest, HoldingFiresByItselfAtFullChargeOnceUntilPressedAgain) {
  pads().press(1, InputControl::Button1);
  frames(1);
  const double pressedAt = rt().time().time;
  // Charge until the shot goes, watching the aim arrow follow the charge.
  int frame = 0;
  float chargeBefore = 0.0f;
  while (shells().empty() && frame < 120) {
    chargeBefore = shooting(1).m_CurrentLaunchForce;
    frames(1);
    ++frame;
    if (shells().empty()) {
      EXPECT_FLOAT_EQ(aim(1).value(), std::min(shooting(1).m_CurrentLaunchForce, 30.0f));
    }
  }
  ASSERT_EQ(shells().size(), 1u);
  // It fired in the first frame that found the charge at 30: 0.75 s of 20 per second.
  EXPECT_GE(chargeBefore, 30.0f);
  const double heldFor = rt().time().time - pressedAt;
  EXPECT_NEAR(heldFor, 0.75 + 1.0 / 60.0, 1.5 / 60.0);
  EXPECT_NEAR(shellSpeed(*shells()[0]), 30.0f, 1e-3f);
  EXPECT_FLOAT_EQ(aim(1).value(), 15.0f);  // the arrow falls back once the shot is gone

  // Still held: nothing more, however long; the release fires nothing either.
  EXPECT_EQ(sound(1, 2).playCount(), 1);
  advance(2.0);
  pads().release(1, InputControl::Button1);
  frames(2);
  EXPECT_EQ(sound(1, 2).playCount(), 1);
  // A new press charges again.
  pads().tap(1, InputControl::Button1);
  frames(2);
  EXPECT_EQ(sound(1, 2).playCount(), 2);
}

TEST_F(ShootingTest, NoShootingOutsidePlay) {
  for (State s : {State::TIMEUP, State::GAMEOVER, State::DRAWN}) {
    SCOPED_TRACE(CommonValues::stateName(s));
    CommonValues::setGameState(s);
    pads().tap(1, InputControl::Button1);
    frames(3);
    EXPECT_TRUE(shells().empty());
  }
}

TEST_F(ShootingTest, DamageFallsLinearlyWithDistance) {
  struct Case {
    float distance, damage;
  };
  const Case cases[] = {{0.0f, 100.0f}, {2.0f, 60.0f}, {2.5f, 50.0f}, {4.0f, 20.0f}, {5.0f, 0.0f}, {7.0f, 0.0f}};
  SceneObject* shell = dropShell({0, 5, 0});
  const auto& ex = *shell->get<ShellExplosion>();
  for (const Case& c : cases)
    EXPECT_NEAR(ex.CalculateDamage(Vec3(0, 5, 0) + Vec3(0.6f, 0, 0.8f) * c.distance), c.damage, 1e-4f) << c.distance;
}

TEST_F(ShootingTest, AShellExplodingBesideATankDamagesItByItsBodysDistance) {
  struct Case {
    float distance;  // from the tank's body position, along x
    float health;    // left afterwards
  };
  // 4 units off does 20. At 5.5 the collider reaches into the radius but the body lies
  // beyond it: the tank is pushed and takes no damage.
  const Case cases[] = {{4.0f, 80.0f}, {5.5f, 100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    SetUp();
    const Vec3 at = body(1).position() + Vec3(c.distance, 0.0f, 0.0f);
    dropShell(at + Vec3(0, 0.1f, 0));  // its trigger touches the floor
    frames(4);  // the blast comes after a step, its push with the next one
    EXPECT_TRUE(shells().empty());
    EXPECT_NEAR(health(1).m_CurrentHealth, c.health, 0.05f);
    EXPECT_LT(body(1).velocity().x, -1e-3f);  // pushed away from the blast
  }
}

TEST_F(ShootingTest, TwoShellsOfSixtyDestroyATankAndTheSecondEliminatesTheSeat) {
  party({1, 2, 3});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  auto blastBeside = [&] {
    // 2 units from the body position, level with it: 60 damage.
    const Vec3 at = body(1).position() + Vec3(0.0f, 0.0f, 2.0f);
    SceneObject* s = dropShell(at);
    s->get<ShellExplosion>()->onTriggerEnter(*rt().find("Ground")->get<engine::Collider>());
    frames(1);
  };
  blastBeside();
  EXPECT_NEAR(health(1).m_CurrentHealth, 40.0f, 1e-3f);
  EXPECT_EQ(CommonValues::player(1)->state, 1);
  EXPECT_TRUE(tank(1)->activeSelf());
  blastBeside();
  EXPECT_TRUE(health(1).m_Dead);
  EXPECT_FALSE(tank(1)->activeSelf());
  const auto& p = *CommonValues::player(1);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.death_ranking, 0);
  EXPECT_EQ(p.ranking_last_game, 3);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
  // The health bar shows the zero colour.
  const engine::Vec4 fill = health(1).m_FillImage->color;
  EXPECT_FLOAT_EQ(fill.r, 1.0f);
  EXPECT_FLOAT_EQ(fill.g, 0.0f);
}

TEST_F(ShootingTest, AShellExplodesOnceWhenItTouchesTwoThingsAtOnce) {
  // Dropped 1 unit beside the tank, touching the floor and the tank in the same step.
  const Vec3 side = body(1).position() + Vec3(0.95f, 0.1f, 0.0f);
  SceneObject* shell = dropShell(side);
  shell->get<engine::SphereCollider>()->setRadius(0.25f);
  frames(2);
  EXPECT_TRUE(shells().empty());
  const float d = glm::length(side - body(1).position());
  EXPECT_NEAR(health(1).m_CurrentHealth, 100.0f - 100.0f * (5.0f - d) / 5.0f, 0.05f);
  int effects = 0;
  for (SceneObject* o : rt().objects()) effects += o->name() == "ShellExplosion" && o->parent() == nullptr;
  EXPECT_EQ(effects, 1);
}

TEST_F(ShootingTest, TheShootersOwnTankIsNotSpared) {
  const Vec3 at = body(1).position();
  SceneObject* s = dropShell(at + Vec3(0, 5, 0));
  s->transform().setPosition(at);
  s->get<ShellExplosion>()->onTriggerEnter(*rt().find("Ground")->get<engine::Collider>());
  frames(1);
  EXPECT_TRUE(health(1).m_Dead);
  EXPECT_EQ(CommonValues::player(1)->state, 0);
}

TEST_F(ShootingTest, AShellThatMeetsNothingIsGoneAfterTwoSecondsWithoutExploding) {
  dropShell({0, 30, 0});
  frames(1);
  advance(1.9);
  EXPECT_EQ(shells().size(), 1u);
  advance(0.2);
  EXPECT_TRUE(shells().empty());
  for (SceneObject* o : rt().objects()) EXPECT_NE(o->name(), "ShellExplosion") << "no explosion left behind";
}

}  // namespace
