// The orbit camera: where the rig and its camera go for the seats in play, and when they move.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/arenas/bomber/OrbitCameraSystem2.h"
#include "game/arenas/bomber/OrbitCameraSystem3.h"
#include "game/state/CommonValues.h"
#include "tests/game/PartyFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using game::bomber::OrbitCameraSystem;
using game::state::CommonValues;
using game::state::State;

/// A player manager whose characters are bare objects the test places by hand.
class StandInPlayers : public gametest::SeatingPlayerManager {
 public:
  // The base class runs first, then each slot that takes part gets a bare object. Slots count from
  // 0 and names from 1, so slot 0 becomes "Player1", the name `character()` looks up.
  void onFirstFrame() override {
    SeatingPlayerManager::onFirstFrame();
    for (int i = 0; i < seatSlots(); ++i)
      if (takesPart(i))
        oActivePlayerArray[static_cast<size_t>(i)] = &runtime().createObject("Player" + std::to_string(i + 1));
  }
};

struct Placed {
  int seat;
  Vec3 at;
};

// `Camera` picks the system variant under test, so both variants meet the same scene. The camera
// object is a child of the rig, 10 units back, and blends away from that local offset.
template <class Camera>
void buildRig(engine::Runtime& rt) {
  rt.createObject("PlayerManager").add<StandInPlayers>();
  auto& rig = rt.createObject("Rig");
  rig.add<Camera>();
  rt.createObject("OrbitCamera", &rig).transform().setLocalPosition({0, 0, -10});
}

class OrbitCameraTest : public testkit::RuntimeTest {
 protected:
  // The common values are static and outlive a test, so they are reset before and after each one;
  // otherwise seats or a game state would leak into the next.
  OrbitCameraTest() { CommonValues::resetToDefaults(); }
  ~OrbitCameraTest() override { CommonValues::resetToDefaults(); }

  /// A party of the seats of `players`, their characters placed, the game state `state`.
  template <class Camera = game::bomber::OrbitCameraSystem2>
  void start(const std::vector<Placed>& players, State state = State::PLAY) {
    // The order matters: the party is seated before the scene loads, because the first frame
    // creates characters only for seats taking part. The state comes last, so the rig stays at its
    // starting pose while the characters are placed.
    std::vector<int> seats;
    for (const Placed& p : players) seats.push_back(p.seat);
    gametest::seatParty(1, seats);
    loadScene("Orbit", buildRig<Camera>);
    frames(1);  // the characters exist from here on; one step may have run in INIT
    for (const Placed& p : players) character(p.seat).transform().setPosition(p.at);
    CommonValues::setGameState(state);
  }
  SceneObject& rig() { return *rt().find("Rig"); }
  SceneObject& camera() { return *rt().find("OrbitCamera"); }
  // `seat` counts from 1. The object must exist: the result of the lookup is dereferenced
  // unchecked, so call this only after the first frame and not for a removed character.
  SceneObject& character(int seat) { return *rt().find("Player" + std::to_string(seat)); }
  /// Physics steps of 0.02 s, one per frame.
  void steps(int n) { frames(n, 0.02); }
  // The default frame is shorter than a physics step, so a single one runs one step or none. Tests
  // that count steps use `steps()` instead.
  void frames(int n, double dt = 1.0 / 60.0) { rt().frames(n, dt); }
};

// Angles are compared as plain numbers: 359.99 and 0 count as far apart although they point the
// same way.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(OrbitCameraTest, OnePlayerIsFollowedFromTheFewPlayersDistance) {
  start({{1, {4, 0, 3}}});
  // Each 0.02 s step leaves 98% of the remaining way, so after 30 s (1500 steps) practically
  // nothing is left and the targets can be compared directly.
  advance(30);
  expectNear(rig().transform().position(), {4, 0, 3});
  expectNear(camera().transform().localPosition(), {0, 0, -5.0f * 3.3f});
  expectNear(rig().transform().eulerAngles(), {55, 0, 0}, 0.01f);
}

TEST_F(OrbitCameraTest, BothVariantsFollowTheSame) {
  start<game::bomber::OrbitCameraSystem3>({{1, {4, 0, 3}}, {2, {-2, 0, 1}}});
  advance(30);
  expectNear(rig().transform().position(), {1, 0, 2});
}

TEST_F(OrbitCameraTest, CameraDistanceGrowsWithTheSpreadAndShrinksForAGroupOfFour) {
  start({{1, {0, 0, 0}}, {2, {10, 0, 8}}, {3, {3, 0, 2}}, {4, {5, 0, 1}}});
  advance(30);
  // The middle of the outermost positions, x 0 to 10 and z 0 to 8. The mean of the four would be
  // (4.5, 0, 2.75).
  expectNear(rig().transform().position(), {5, 0, 4});
  // The outermost players are 10 by 8 apart: √(100 + 64) ≈ 12.81, times 2.3 gives 29.45. A single
  // player gets 5 × 3.3 = 16.5.
  expectNear(camera().transform().localPosition(), {0, 0, -std::sqrt(164.0f) * 2.3f}, 0.01f);
  EXPECT_NEAR(camera().transform().localPosition().z, -29.45f, 0.01f);
}

TEST_F(OrbitCameraTest, OneStepMovesTheStepsFractionOfTheWay) {
  start({{1, {10, 0, 0}}});
  const Vec3 p0 = rig().transform().position();
  const Vec3 q0 = camera().transform().localPosition();
  steps(1);
  const float t = 0.02f;
  // From x = 0 the rig reaches 0.2; the camera goes from −10 to −10.13 and the pitch from 0 to
  // 1.1.
  expectNear(rig().transform().position(), p0 + (Vec3(10, 0, 0) - p0) * t, 1e-5f);
  expectNear(camera().transform().localPosition(), q0 + (Vec3(0, 0, -16.5f) - q0) * t, 1e-5f);
  expectNear(rig().transform().eulerAngles(), Vec3(55, 0, 0) * t, 1e-3f);
}

TEST_F(OrbitCameraTest, RotationTargetsByTheSeatsInPlay) {
  struct Case {
    std::vector<int> seats;
    Vec3 target;  // pitch, yaw, roll
  };
  // Yaw and roll share one value. Across the 0° line an angle of 0° counts as 360°, so 0° and 270°
  // give (360 + 270) / 2 = 315.
  const Case cases[] = {
      {{1}, {55, 0, 0}},
      {{1, 5}, {55, 22.5f, 22.5f}},    // 0° and 45°: their mean
      {{1, 3, 5}, {55, 45, 45}},       // 0°, 90°, 45°: a spread of 90 is still one group
      {{1, 8}, {55, 337.5f, 337.5f}},  // 0° and 315° across the 0° line
      {{5, 8}, {55, 0, 0}},            // 45° and 315°
      {{1, 5, 8}, {55, 0, 0}},         // 0°, 45°, 315°
      {{1, 4}, {55, 315, 315}},        // 0° and 270°
      {{1, 4, 8}, {55, 315, 315}},     // 0°, 270°, 315°
      {{1, 2}, {90, 0, 0}},            // facing each other: straight down
      {{1, 4, 5, 8}, {90, 0, 0}},      // four across the 0° line are not in the table
      {{3, 4}, {90, 0, 0}},
      {{2, 6, 7}, {55, 180, 180}},  // 180°, 225°, 135°
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.seats));
    std::vector<float> A;
    // The angles are collected in seat order, not by size: seats 2, 6 and 7 give 180, 225, 135.
    for (int s = 1; s <= 8; ++s)
      if (std::find(c.seats.begin(), c.seats.end(), s) != c.seats.end())
        A.push_back(CommonValues::fPlayerViewpointArray[static_cast<size_t>(s - 1)]);
    expectNear(OrbitCameraSystem::rotationTarget(A), c.target, 1e-4f);
  }
}

TEST_F(OrbitCameraTest, TheRigConvergesOnTheTableTargetInTheScene) {
  // Seats 1 and 8 view from 0° and 315°, so this ties the table's result to the angles the running
  // rig settles on.
  start({{1, {0, 0, 0}}, {8, {2, 0, 2}}});
  advance(40);
  expectNear(rig().transform().eulerAngles(), {55, 337.5f, 337.5f}, 0.01f);
}

TEST_F(OrbitCameraTest, AnglesMoveWithoutWrapAround) {
  start({{1, {0, 0, 0}}});
  rig().transform().setEulerAngles({55, 350, 350});
  // From 350 towards 0 the yaw runs down through 175, not up through 360.
  float yaw = 350.0f;
  // After 35 steps 350 × 0.98^35 ≈ 172.6 remains, past the half turn. A rig taking the short way
  // would already fail at the first step, which must land on 343.
  for (int k = 0; k < 35; ++k) {
    steps(1);
    yaw += (0.0f - yaw) * 0.02f;
    ASSERT_NEAR(rig().transform().eulerAngles().y, yaw, 0.01f) << "step " << k;
  }
  EXPECT_LT(yaw, 180.0f);
}

TEST_F(OrbitCameraTest, MovesOnlyInSetAndPlayAndWhileSomeoneIsInPlay) {
  struct Case {
    State state;
    bool anyoneInPlay;
    bool moves;
  };
  const Case cases[] = {
      {State::INIT, true, false},     {State::START, true, false},  {State::SET, true, true},
      {State::PLAY, true, true},      {State::TIMEUP, true, false}, {State::DRAWN, true, false},
      {State::GAMEOVER, true, false}, {State::PLAY, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // Both players stand away from the origin, so the rig has somewhere to go and standing still
    // can't be mistaken for having arrived.
    start({{1, {6, 0, 6}}, {2, {8, 0, 8}}}, c.state);
    if (!c.anyoneInPlay)
      for (int s : {1, 2}) CommonValues::player(s)->state = 0;
    const Vec3 p0 = rig().transform().position();
    const Vec3 q0 = camera().transform().localPosition();
    const Vec3 e0 = rig().transform().eulerAngles();
    steps(5);
    // Compared exactly, so the slightest change counts. A case that must not move needs all three
    // unchanged; for one that must, a single change is enough.
    const bool moved = rig().transform().position() != p0 || camera().transform().localPosition() != q0 ||
                       rig().transform().eulerAngles() != e0;
    EXPECT_EQ(moved, c.moves);
  }
}

TEST_F(OrbitCameraTest, AnEliminatedPlayerLeavesTheViewAtTheNextStep) {
  start({{1, {0, 0, 0}}, {3, {10, 0, 0}}});
  advance(30);
  expectNear(rig().transform().position(), {5, 0, 0});
  expectNear(rig().transform().eulerAngles(), {55, 45, 45}, 0.01f);
  CommonValues::player(3)->state = 0;  // the character stays in the scene for a while
  const Vec3 p0 = rig().transform().position();
  const Vec3 e0 = rig().transform().eulerAngles();
  steps(1);
  // With seat 3 out, the target jumps back to seat 1 alone: x goes from 5 to 4.9 and yaw from 45
  // to 44.1 in this one step.
  expectNear(rig().transform().position(), p0 + (Vec3(0, 0, 0) - p0) * 0.02f, 1e-4f);
  expectNear(rig().transform().eulerAngles(), e0 + (Vec3(55, 0, 0) - e0) * 0.02f, 1e-3f);
}

TEST_F(OrbitCameraTest, ASeatInPlayWithoutACharacterIsLeftOutOfThePosition) {
  start({{1, {4, 0, 0}}, {2, {8, 0, 0}}});
  // Only the object goes; the seat's state is left as it was. Were its old place still counted,
  // the rig would settle at x = 6.
  rt().remove(character(2));
  advance(30);
  expectNear(rig().transform().position(), {4, 0, 0});
}

TEST_F(OrbitCameraTest, MissingSceneDataIsReportedOnceAndNothingMoves) {
  // Capturing starts before the scene loads, so warnings given during loading are counted too.
  engine::log::Capture log;
  gametest::seatParty(1, {1});
  loadScene("Bare", [](engine::Runtime& rt) { rt.createObject("Rig").add<game::bomber::OrbitCameraSystem2>(); });
  CommonValues::player(1)->state = 1;
  CommonValues::setGameState(State::PLAY);
  advance(1);
  EXPECT_EQ(rt().find("Rig")->transform().position(), Vec3(0));
  // A full second of steps has run in PLAY, so a warning repeated per step would push the count
  // far above two.
  EXPECT_EQ(log.count(engine::log::Level::Warning),
            2);  // no "PlayerManager", no "OrbitCamera"
  EXPECT_TRUE(log.contains("PlayerManager"));
  EXPECT_TRUE(log.contains("OrbitCamera"));
}

}  // namespace
