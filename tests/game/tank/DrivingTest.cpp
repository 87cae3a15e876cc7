// Driving, turning and the engine sound of the tanks, through real physics.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/tank/TankFixture.h"

namespace {

using namespace tanktest;

class DrivingTest : public TankTest {
 protected:
  void stick(int seat, float h, float v) {
    pads().setAxis(seat, engine::InputControl::Horizontal, h);
    pads().setAxis(seat, engine::InputControl::Vertical, v);
  }
  /// Physics steps taken while running `n` frames.
  int stepsOver(int n) {
    const auto before = rt().time().physicsStepCount;
    frames(n);
    return static_cast<int>(rt().time().physicsStepCount - before);
  }
};

TEST_F(DrivingTest, SticksAreRoundedAndDriveAtTheirShareOfFullSpeed) {
  struct Case {
    float h, v;
    float speed;       // units per second along the tank's forward direction
    float turnRate;    // degrees per second, clockwise seen from above
    bool engineIdles;  // the engine source holds the idle clip
  };
  const Case cases[] = {
      {0.04f, 0.04f, 0.0f, 0.0f, true},   // rounds to 0: neither drives nor turns
      {0.0f, 0.05f, 0.0f, 0.0f, true},    // a half rounds to the even 0.0
      {0.0f, 0.1f, 1.2f, 0.0f, false},    // the smallest deflection that counts drives the engine sound
      {0.1f, 0.0f, 0.0f, 18.0f, false},   // turning alone is not idling either
      {0.0f, 0.5f, 6.0f, 0.0f, false},    // half input, half speed
      {0.0f, -1.0f, -12.0f, 0.0f, false}, // reverse
      {0.0f, 0.96f, 12.0f, 0.0f, false},  // rounds to 1.0
      {-1.0f, 0.0f, 0.0f, -180.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "h " << c.h << " v " << c.v);
    party({1, 2});
    loadArena();
    CommonValues::setGameState(State::PLAY);
    stick(1, c.h, c.v);
    frames(1);  // the sticks are read every frame, after that frame's physics steps
    const Vec3 start = body(1).position();
    const float yaw0 = tank(1)->transform().eulerAngles().y;
    const int steps = stepsOver(15);
    const float seconds = 0.02f * static_cast<float>(steps);
    const Vec3 moved = body(1).position() - start;
    // Seat 1's tank faces +z.
    EXPECT_NEAR(moved.z, c.speed * seconds, 1e-3f);
    EXPECT_NEAR(moved.x, 0.0f, 0.02f);  // the floor's friction may nudge it a hair sideways
    float turned = tank(1)->transform().eulerAngles().y - yaw0;
    if (turned > 180.0f) turned -= 360.0f;
    EXPECT_NEAR(turned, c.turnRate * seconds, 0.05f);
    EXPECT_EQ(sound(1, 0).clip(), c.engineIdles ? clips().idle : clips().driving);
  }
}

TEST_F(DrivingTest, EngineSwitchesOnlyOnAChangeWithAPitchInItsRange) {
  party({1, 2});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  engine::SoundSource& engineSound = sound(1, 0);
  EXPECT_EQ(engineSound.clip(), clips().idle);
  const int plays = engineSound.playCount();
  stick(1, 0.0f, 1.0f);
  frames(1);
  EXPECT_EQ(engineSound.clip(), clips().driving);
  EXPECT_TRUE(engineSound.isPlaying());
  EXPECT_GE(engineSound.pitch(), 0.8f - 1e-6f);
  EXPECT_LE(engineSound.pitch(), 1.2f + 1e-6f);
  const float drivingPitch = engineSound.pitch();
  frames(10);  // still driving: no new start, same pitch
  EXPECT_EQ(engineSound.pitch(), drivingPitch);
  stick(1, 0.0f, 0.0f);
  frames(1);
  EXPECT_EQ(engineSound.clip(), clips().idle);
  EXPECT_TRUE(engineSound.isPlaying());
  EXPECT_GE(engineSound.playCount(), plays + 2);
}

TEST_F(DrivingTest, NoDrivingOrShootingBeforePlayButTheEngineFollowsTheSticks) {
  for (State s : {State::INIT, State::START, State::SET}) {
    SCOPED_TRACE(CommonValues::stateName(s));
    party({1, 2});
    loadArena();
    CommonValues::setGameState(s);
    const Vec3 start = body(1).position();
    stick(1, 1.0f, 1.0f);
    pads().press(1, engine::InputControl::Button1);
    advance(1.0);
    pads().release(1, engine::InputControl::Button1);
    frames(2);
    EXPECT_LT(glm::length(body(1).position() - start), 1e-3f);
    EXPECT_TRUE(shells().empty());
    EXPECT_EQ(sound(1, 0).clip(), clips().driving);
  }
}

TEST_F(DrivingTest, AnEliminatedSeatsTankNoLongerDrives) {
  party({1, 2, 3});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  CommonValues::player(1)->state = 0;  // out by some other rule: the tank stays where it is
  const Vec3 start = body(1).position();
  stick(1, 0.0f, 1.0f);
  advance(0.5);
  EXPECT_LT(glm::length(body(1).position() - start), 1e-3f);
}

}  // namespace
