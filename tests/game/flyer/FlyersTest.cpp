// Flyers of the flyer arena: seating, hover, flaps and the nose, the ceiling, crashes and
// eliminations, and the gap sound, through real physics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collision.h"
#include "tests/game/flyer/FlyerFixture.h"

namespace {

using namespace flyertest;

class FlyersTest : public FlyerTest {
 protected:
  /// A party of `seats` in the arena, in PLAY.
  void play(const std::vector<int>& seats, ArenaOptions opt = {.moveSpeed = 0.0f}) {
    party(seats);
    loadArena(opt);
    CommonValues::setGameState(State::PLAY);
  }
  int plays(const engine::Ref<engine::SoundSource>& s) { return s->playCount(); }
  /// Places `obj` (a static collider) centred on seat's flyer, offset by `by`.
  void moveOnto(SceneObject& obj, int seat, Vec3 by) { obj.transform().setPosition(flyer(seat)->transform().position() + by); }
  SceneObject& damageBox(const std::string& name, Vec3 size) {
    auto& o = rt().createObject(name);
    o.transform().setPosition({0, -50, 0});
    o.add<engine::BoxCollider>(size);
    return o;
  }
};

TEST_F(FlyersTest, PlayingSeatsGetFlyersAtTheirPlacements) {
  party({2, 5, 7});
  CommonValues::player(1)->state = 1;  // left over from an earlier game
  CommonValues::player(3)->mode = 2;   // neither 1 nor 3: not in this game
  loadArena();
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    const bool seated = s == 2 || s == 5 || s == 7;
    EXPECT_EQ(CommonValues::player(s)->state, seated ? 1 : 0);
    EXPECT_EQ(CommonValues::player(s)->color_text, "Colour" + std::to_string(s));
    EXPECT_EQ(flyer(s) != nullptr, seated);
    if (!seated) continue;
    EXPECT_EQ(bird(s).playerNumber, s);
    EXPECT_LT(glm::length(flyer(s)->transform().position() - seatStart(s)), 0.25f);
  }
}

TEST_F(FlyersTest, KnockOutMatchSeatsOnlyModeThree) {
  party({1, 2, 3});
  CommonValues::player(1)->mode = 3;
  CommonValues::player(3)->mode = 3;
  CommonValues::iNumberOfRounds = CommonValues::iMaxNumberOfRounds;
  loadArena();
  EXPECT_NE(flyer(1), nullptr);
  EXPECT_EQ(flyer(2), nullptr);
  EXPECT_EQ(CommonValues::player(2)->state, 0);
  EXPECT_NE(flyer(3), nullptr);
}

TEST_F(FlyersTest, TeamMembersShowTheirTeamAndAreCountedOut) {
  party({1, 2, 4}, {2, 2, 1});
  loadArena({.moveSpeed = 0.0f});
  EXPECT_EQ(CommonValues::TeamParameterArray[1].active_member, 2);
  EXPECT_EQ(CommonValues::TeamParameterArray[0].active_member, 1);
  for (int s : {1, 2})
    EXPECT_EQ(flyer(s)->findChild("Bird_Center")->get<engine::MeshRenderer>()->sharedMaterial()->name, "Team2");
  EXPECT_EQ(flyer(4)->findChild("Bird_Center")->get<engine::MeshRenderer>()->sharedMaterial()->name, "Team1");
  CommonValues::setGameState(State::PLAY);
  bird(1).Dead();
  EXPECT_EQ(CommonValues::TeamParameterArray[1].active_member, 1);
}

TEST_F(FlyersTest, HoverOnTheStartPlacementUntilTheCountdownEnds) {
  party({1});
  loadArena();
  float low = 1e9f, high = -1e9f;
  for (int f = 0; f < 120; ++f) {
    frames(1);
    const float y = flyer(1)->transform().position().y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  // cos(t × 4) × 0.2 about the start height, and the wing loop restarted on the way.
  EXPECT_NEAR(low, kStartHeight - 0.2f, 0.02f);
  EXPECT_NEAR(high, kStartHeight + 0.2f, 0.02f);
  EXPECT_FALSE(bird(1).useGravity);
  pads().tap(1, engine::InputControl::Button1);  // a flap does nothing yet
  frames(2);
  EXPECT_NEAR(body(1).velocity().y, 0.0f, 1e-5f);

  CommonValues::setGameState(State::START);
  frames(1);
  EXPECT_TRUE(bird(1).useGravity);
  advance(0.2);
  // The extra pull only (the body's own gravity is off): 3 × 9.81 downwards.
  const float before = body(1).velocity().y;
  const auto steps = rt().time().physicsStepCount;
  frames(6);
  const float dv = body(1).velocity().y - before;
  EXPECT_NEAR(dv, -3.0f * 9.81f * 0.02f * static_cast<float>(rt().time().physicsStepCount - steps), 0.05f);
}

TEST_F(FlyersTest, FlapSetsTheUpwardSpeedAndOnlySeatsInPlayFlap) {
  play({1, 2});
  advance(0.3);
  pads().tap(1, engine::InputControl::Button1);
  pads().tap(2, engine::InputControl::Button0);  // the seat's own button does not flap
  frames(1);
  EXPECT_FLOAT_EQ(body(1).velocity().y, kJump);
  EXPECT_LT(body(2).velocity().y, 0.0f);
  EXPECT_EQ(bird(1).soundFlap->playCount(), 1);
  frames(1);
  EXPECT_TRUE(bird(1).animator->isInState("Bird_Flap"));

  CommonValues::player(2)->state = 0;  // out: no more flaps
  pads().tap(2, engine::InputControl::Button1);
  frames(1);
  EXPECT_LT(body(2).velocity().y, 0.0f);
  EXPECT_EQ(bird(2).soundFlap->playCount(), 0);
}

TEST_F(FlyersTest, NoseSnapsToTheLimitWhileRisingAndTurnsDownWhileFalling) {
  struct Case {
    float pitch;     // degrees before the flap
    bool snapped;    // the flap's frame ends at the limit
  };
  const Case cases[] = {
      {350.0f, true},  // nose down: reads near 360, above the limit while rising
      {20.0f, false},  // below the limit: the spin of the flap lifts it further first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    play({1});
    frames(1);
    flyer(1)->transform().setEulerAngles({c.pitch, -90.0f, 0.0f});
    pads().tap(1, engine::InputControl::Button1);
    frames(1);
    const Vec3 e = flyer(1)->transform().eulerAngles();
    if (c.snapped) {
      EXPECT_NEAR(e.x, 30.0f, 0.01f);
      EXPECT_NEAR(glm::length(body(1).angularVelocity()), 0.0f, 1e-5f);
    } else {
      EXPECT_LT(std::fabs(e.x - c.pitch), 1.0f);
      EXPECT_NEAR(body(1).angularVelocity().z, 5.0f, 1e-4f);
    }
    EXPECT_NEAR(e.y, 270.0f, 0.01f);
  }
  // Rising, the nose reaches the limit and is held there; falling, it spins down.
  play({1});
  pads().tap(1, engine::InputControl::Button1);
  advance(0.15);
  EXPECT_NEAR(flyer(1)->transform().eulerAngles().x, 30.0f, 0.5f);
  advance(0.5);
  ASSERT_LT(body(1).velocity().y, 0.0f);
  EXPECT_NEAR(body(1).angularVelocity().z, -3.0f, 1e-4f);
  const float pitch = flyer(1)->transform().eulerAngles().x;
  EXPECT_TRUE(pitch > 270.0f || pitch < 30.0f) << pitch;
}

TEST_F(FlyersTest, CeilingHoldsTheHeightButKeepsTheSpeed) {
  play({1});
  for (int k = 0; k < 40; ++k) {
    pads().tap(1, engine::InputControl::Button1);
    frames(2);
  }
  pads().tap(1, engine::InputControl::Button1);
  frames(1);
  EXPECT_FLOAT_EQ(flyer(1)->transform().position().y, kCeiling);
  EXPECT_FLOAT_EQ(body(1).velocity().y, kJump);  // pressed against it, still flying up
  frames(1);
  EXPECT_FLOAT_EQ(flyer(1)->transform().position().y, kCeiling);
}

TEST_F(FlyersTest, BounceByWhereTheContactLies) {
  struct Case {
    float below;   // contact point this far below the flyer's centre
    float impulse;
  };
  const Case cases[] = {{0.4f, 10.0f}, {1e-4f, 10.0f}, {0.0f, 2.0f}, {-0.4f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.below);
    play({1});
    frames(1);
    auto& obstacle = damageBox("WallDamage", Vec3(1.0f));
    engine::Collision hit;
    hit.collider = obstacle.get<engine::Collider>();
    const Vec3 centre = flyer(1)->transform().position();
    hit.contacts.push_back({centre - Vec3(0.3f, c.below, 0.0f), Vec3(-1.0f, 0.0f, 0.0f), 0.0f});
    const Vec3 v0 = body(1).velocity();
    bird(1).onCollision(hit);
    const Vec3 v = body(1).velocity();
    EXPECT_NEAR(v.x - v0.x, -c.impulse, 1e-4f);
    EXPECT_NEAR(v.z - v0.z, -2.0f, 1e-4f);  // the throw towards the camera (mass 1)
    EXPECT_NEAR(body(1).angularVelocity().z, 15.0f, 1e-4f);
    EXPECT_EQ(body(1).constraints(), engine::Lock::None);
  }
}

TEST_F(FlyersTest, SideHitThroughPhysicsKnocksBackWithoutALeap) {
  play({1});
  auto& stone = damageBox("StoneDamage", Vec3(1.0f, 1.0f, 1.0f));
  moveOnto(stone, 1, {0.9f, 0.0f, 0.0f});
  advance(0.05);
  EXPECT_TRUE(bird(1).isDown());
  EXPECT_LT(body(1).velocity().y, 1.0f);  // no leap upwards from a side hit
  EXPECT_LT(body(1).velocity().x, -1.0f);  // knocked back, away from the stone
}

TEST_F(FlyersTest, GroundContactBouncesHigh) {
  play({1});
  float peak = -1e9f;
  for (int f = 0; f < 150 && peak < 5.0f; ++f) {
    frames(1);
    peak = std::max(peak, body(1).velocity().y);
  }
  EXPECT_TRUE(bird(1).isDown());
  EXPECT_GT(peak, 8.0f);
  EXPECT_LT(peak, 10.5f);
}

TEST_F(FlyersTest, TwoCrashesSoundTwiceButEliminateOnce) {
  play({1, 2, 3});
  auto& a = damageBox("StoneDamageA", Vec3(1.0f));
  auto& b = damageBox("StoneDamageB", Vec3(1.0f));
  moveOnto(a, 2, {0.85f, 0.0f, 0.0f});
  advance(0.05);
  moveOnto(b, 2, {-0.85f, 0.0f, 0.0f});
  advance(0.05);
  EXPECT_EQ(bird(2).soundDeathImpact->playCount(), 2);
  EXPECT_EQ(bird(2).soundImpact->playCount(), 2);
  EXPECT_TRUE(bird(2).leftEye->transform().localScale() == Vec3(-1.0f));
  EXPECT_TRUE(bird(2).rightEye->transform().localScale() == Vec3(-1.0f));
  const auto& p = *CommonValues::player(2);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.score, 0);
  EXPECT_EQ(p.death_ranking, 0);
  EXPECT_EQ(p.ranking_last_game, 3);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
  // It leaves 3 s after the first crash.
  advance(2.8);
  EXPECT_NE(flyer(2), nullptr);
  advance(0.3);
  EXPECT_EQ(flyer(2), nullptr);
}

TEST_F(FlyersTest, NoEliminationOnceTheMinigameIsDecided) {
  struct Case {
    State state;
    bool leaves;  // the knocked-away flyer still leaves the picture
  };
  const Case cases[] = {{State::GAMEOVER, false}, {State::TIMEUP, true}, {State::DRAWN, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(CommonValues::stateName(c.state));
    play({1, 2, 3});
    bird(1).Dead();  // one seat out during play
    CommonValues::setGameState(c.state);
    const auto before = *CommonValues::player(2);
    auto& stone = damageBox("StoneDamage", Vec3(1.0f));
    moveOnto(stone, 2, {0.85f, 0.0f, 0.0f});
    advance(0.05);
    EXPECT_TRUE(bird(2).isDown());
    EXPECT_EQ(bird(2).soundDeathImpact->playCount(), 1);
    const auto& p = *CommonValues::player(2);
    EXPECT_EQ(p.state, 1);
    EXPECT_EQ(p.score, before.score);
    EXPECT_EQ(p.death_ranking, before.death_ranking);
    EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
    pads().tap(2, engine::InputControl::Button1);  // a knocked-away flyer does not flap
    frames(1);
    EXPECT_EQ(bird(2).soundFlap->playCount(), 0);
    advance(3.1);
    EXPECT_EQ(flyer(2) == nullptr, c.leaves);
  }
}

TEST_F(FlyersTest, GapSoundOnlyForAnotherTriggerThanTheLastOne) {
  struct Case {
    std::vector<int> entries;  // trigger 0 or 1, entered in this order
    int sounds;
  };
  const Case cases[] = {{{0, 0}, 1}, {{0, 1, 0}, 3}, {{1, 1, 1}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries.size() * 10 + static_cast<size_t>(c.sounds));
    play({1});
    SceneObject* gaps[2];
    for (int k = 0; k < 2; ++k) {
      gaps[k] = &rt().createObject("Gap" + std::to_string(k));
      gaps[k]->transform().setPosition({0, -50, 0});
      gaps[k]->add<engine::BoxCollider>(Vec3(1.0f, 3.0f, 1.0f)).setTrigger(true);
    }
    for (int k : c.entries) {
      moveOnto(*gaps[k], 1, Vec3(0.0f));
      frames(3);
      gaps[k]->transform().setPosition({0, -50, 0});
      frames(3);
      // The flyer keeps flapping in the air between the triggers.
      pads().tap(1, engine::InputControl::Button1);
    }
    EXPECT_EQ(bird(1).soundScore->playCount(), c.sounds);
  }
  // After game over the gap stays silent.
  play({1});
  CommonValues::setGameState(State::GAMEOVER);
  auto& gap = rt().createObject("Gap");
  gap.add<engine::BoxCollider>(Vec3(1.0f, 3.0f, 1.0f)).setTrigger(true);
  moveOnto(gap, 1, Vec3(0.0f));
  frames(3);
  EXPECT_EQ(bird(1).soundScore->playCount(), 0);
  EXPECT_NE(bird(1).lastCollisionID, 0u);
}

}  // namespace
