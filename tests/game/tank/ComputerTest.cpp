// The computer's tanks in the bare arena, through real physics: what its ground map reads,
// that its shots strike still and moving rivals at any range and bearing, and that it
// never drives off the floor or into lava to keep its distance.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "game/arenas/tank/ComputerPlayer.h"
#include "game/state/SeatCommands.h"
#include "tests/game/tank/TankFixture.h"

namespace {

using namespace tanktest;
using game::tank::ComputerPlayer;
using game::tank::GroundMap;

/// A crate standing on the floor and a lava pit flush with it, for the ground map.
constexpr Vec3 kCrate{8.0f, 1.0f, 8.0f};
constexpr Vec3 kLavaPit{-8.0f, 0.0f, 8.0f};

class ComputerTest : public TankTest {
 protected:
  /// Seats 1 (the computer's, at `skill`) and 2 (a controller's, idle unless driven) in
  /// the bare arena with a crate and a lava pit, in PLAY.
  void start(int skill) {
    party({1, 2});
    CommonValues::sControllerInputArray[0] = game::state::computerRow(1);
    loadScene("TankFixture", [](engine::Runtime& r) {
      buildArena(r);
      auto& crate = r.createObject("Crate");
      crate.transform().setPosition(kCrate);
      crate.add<engine::BoxCollider>(Vec3(2.0f));
      auto& pit = r.createObject("LavaPit");
      pit.transform().setPosition(kLavaPit + Vec3(0.0f, 0.01f - 0.5f, 0.0f));
      pit.add<engine::BoxCollider>(Vec3(4.0f, 1.0f, 4.0f));
      r.createObject("ComputerPlayers").add<ComputerPlayer>();
    });
    computer().iSkillArray[0] = skill;
    frames(6);
    CommonValues::setGameState(State::PLAY);
  }
  ComputerPlayer& computer() { return *rt().find("ComputerPlayers")->get<ComputerPlayer>(); }
  /// Seat's tank stands at `at` facing `heading` degrees (0 along +z, 90 along +x).
  void place(int seat, Vec3 at, float heading) {
    tank(seat)->transform().setPositionAndRotation(at, engine::fromEuler({0.0f, heading, 0.0f}));
  }
  /// Runs until seat 1 has fired one shell and it is gone (burst or expired), at most `seconds`.
  bool oneShot(double seconds) {
    const int fired = sound(1, 2).playCount();
    const double end = rt().time().time + seconds;
    while (sound(1, 2).playCount() == fired && rt().time().time < end) frames(1);
    while (!shells().empty() && rt().time().time < end) frames(1);
    return sound(1, 2).playCount() > fired;
  }
};

TEST_F(ComputerTest, TheGroundMapReadsFloorEdgesObstaclesAndPoolsByName) {
  start(2);
  frames(1);
  const GroundMap& map = computer().groundMap();
  ASSERT_TRUE(map.built());
  struct Case {
    Vec3 at;
    GroundMap::Kind kind;
  };
  const Case cases[] = {
      {{0.5f, 0.0f, 0.5f}, GroundMap::Kind::Safe},
      {tank(2)->transform().position(), GroundMap::Kind::Safe},  // the tanks are not obstacles
      {{19.5f, 0.0f, -3.5f}, GroundMap::Kind::Safe},
      {{20.5f, 0.0f, -3.5f}, GroundMap::Kind::Deadly},   // off the edge
      {{27.0f, 0.0f, 0.5f}, GroundMap::Kind::Deadly},    // the water beyond it
      {kCrate, GroundMap::Kind::Blocked},
      {kLavaPit, GroundMap::Kind::Deadly},               // flush with the floor, but lava
      {{40.0f, 0.0f, 0.0f}, GroundMap::Kind::Deadly},    // beyond the map
  };
  for (const Case& c : cases)
    EXPECT_EQ(map.kind(c.at), c.kind) << c.at.x << ", " << c.at.z;
  // Clearance: units to the nearest sample that is not safe.
  EXPECT_FLOAT_EQ(map.clearance({19.5f, 0.0f, -3.5f}), 1.0f);
  EXPECT_FLOAT_EQ(map.clearance({16.5f, 0.0f, -3.5f}), 4.0f);
  EXPECT_FLOAT_EQ(map.clearance({20.5f, 0.0f, -3.5f}), 0.0f);
  EXPECT_GT(map.clearance({0.5f, 0.0f, -3.5f}), 10.0f);
}

// The fixture's muzzle shoots level from 1 unit up: its shells reach about 9 to 16 units.
struct ShotCase {
  float distance;
  float bearing;  ///< of the rival from seat 1's heading, degrees
};
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.distance << " units at " << c.bearing << " degrees"; }
class ComputerShotTest : public ComputerTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ComputerShotTest, TheFirstShotStrikesAStillRivalWithHalfItsHealthOrMore) {
  start(2);
  const Vec3 from{-4.0f, 0.0f, -8.0f};
  const float b = glm::radians(GetParam().bearing);
  place(1, from, 0.0f);
  place(2, from + GetParam().distance * Vec3(std::sin(b), 0.0f, std::cos(b)), 180.0f);
  frames(2);
  ASSERT_TRUE(oneShot(4.0));
  EXPECT_LE(health(2).m_CurrentHealth, 50.0f);
  EXPECT_FLOAT_EQ(health(1).m_CurrentHealth, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(RangesAndBearings, ComputerShotTest,
                         ::testing::Values(ShotCase{10.5f, 0.0f}, ShotCase{13.0f, 40.0f}, ShotCase{15.0f, -30.0f},
                                           ShotCase{12.0f, 150.0f}));

TEST_F(ComputerTest, ItLeadsARivalDrivingAcrossItsLineOfFire) {
  start(2);
  place(1, {0.0f, 0.0f, -6.0f}, 0.0f);
  place(2, {-10.0f, 0.0f, 3.0f}, 90.0f);
  pads().setAxis(2, engine::InputControl::Vertical, 1.0f);  // across at 12 units per second
  frames(2);
  ASSERT_TRUE(oneShot(2.5));
  EXPECT_LE(health(2).m_CurrentHealth, 60.0f);
}

struct EdgeCase {
  const char* name;
  Vec3 at;
  float heading;
  Vec3 rival;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
class ComputerEdgeTest : public ComputerTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ComputerEdgeTest, KeepingItsDistanceNeverTakesItOffTheFloorOrIntoLava) {
  start(2);
  place(1, GetParam().at, GetParam().heading);
  place(2, GetParam().rival, 0.0f);
  health(2).m_CurrentHealth = 1e6f;  // it stays, and keeps the computer's tank backing off
  const GroundMap& map = computer().groundMap();
  float leastClearance = 100.0f;
  for (int f = 0; f < 60 * 6 && CommonValues::player(1)->state == 1; ++f) {
    frames(1);
    if (f > 10) leastClearance = std::min(leastClearance, map.clearance(tank(1)->transform().position()));
  }
  EXPECT_EQ(CommonValues::player(1)->state, 1);
  // It keeps to ground it need not flee from.
  EXPECT_GE(leastClearance, ComputerPlayer::kDangerClearance);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ComputerEdgeTest,
    ::testing::Values(
        // Too close to its rival, the way back leads over the edge: behind it, or ahead.
        EdgeCase{"EdgeBehind", {0.0f, 0.0f, -17.0f}, 0.0f, {0.0f, 0.0f, -12.0f}},
        EdgeCase{"EdgeAhead", {0.0f, 0.0f, -17.5f}, 180.0f, {0.0f, 0.0f, -13.0f}},
        EdgeCase{"Corner", {-17.5f, 0.0f, -17.5f}, 225.0f, {-14.0f, 0.0f, -14.0f}},
        // The lava pit lies between it and a rival out of range.
        EdgeCase{"LavaBetween", {-8.0f, 0.0f, -6.0f}, 0.0f, {-8.0f, 0.0f, 19.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
