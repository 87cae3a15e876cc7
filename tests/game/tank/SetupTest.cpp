// The tank arena's set-up: which seats get tanks, team materials, the level by GameLevel,
// and health bars that keep their orientation while the tanks turn.

#include <gtest/gtest.h>

#include "tests/game/tank/TankFixture.h"

namespace {

using namespace tanktest;
using game::tank::LevelManager3;

// Checks what the arena's managers build from the shared CommonValues state. Each test writes that
// state first, then loads a scene and runs frames, because the managers spawn from what they find
// there. Tanks are read back through tank(), which looks a seat up in PlayerManager3's active
// array, and level parts are found by their clone names. The state is static and outlives a scene,
// so a value set before a load is still there for set-up to use or overwrite.
class SetupTest : public TankTest {};

TEST_F(SetupTest, SeatsThatTakePartGetATankAtTheirPlacement) {
  party({2, 5, 7});
  CommonValues::player(1)->state = 1;  // left over from an earlier game
  loadArena();
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    const bool plays = s == 2 || s == 5 || s == 7;
    const auto& p = *CommonValues::player(s);
    // Seat 1 was set to 1 above but isn't in the party, so this holds only if set-up writes 0 for
    // seats that sit out.
    EXPECT_EQ(p.state, plays ? 1 : 0);
    // Name and colour are expected for all eight seats, with or without a tank: seat 3 reads
    // "Colour3" and red 0.3 from its sample object.
    EXPECT_EQ(p.color_text, "Colour" + std::to_string(s));
    EXPECT_FLOAT_EQ(p.color.r, 0.1f * static_cast<float>(s));
    ASSERT_EQ(tank(s) != nullptr, plays);
    if (!plays) continue;
    EXPECT_EQ(tank(s)->name(), "Tank" + std::to_string(s) + "(Clone)");
    const Vec3 at = tank(s)->transform().position();
    // The tolerance leaves room for the physics frames loadArena() runs while the tank settles.
    EXPECT_NEAR(at.x, seatPoint(s, kSpawnRadius).x, 0.05f);
    EXPECT_NEAR(at.z, seatPoint(s, kSpawnRadius).z, 0.05f);
    // Single mode: the template's own look.
    EXPECT_EQ(tank(s)->findChild("TankRenderers/TankBottom")->get<engine::MeshRenderer>()->sharedMaterial(), nullptr);
  }
}

TEST_F(SetupTest, KnockOutMatchSeatsOnlyModeThree) {
  party({1, 2, 3});
  CommonValues::player(2)->mode = 3;
  CommonValues::player(3)->mode = 3;
  // In the last round a place in the party isn't enough: seat 1, left without mode 3, gets no tank
  // and its state drops to 0.
  CommonValues::iNumberOfRounds = CommonValues::iMaxNumberOfRounds;
  loadArena();
  EXPECT_EQ(tank(1), nullptr);
  EXPECT_EQ(CommonValues::player(1)->state, 0);
  EXPECT_NE(tank(2), nullptr);
  EXPECT_NE(tank(3), nullptr);
}

TEST_F(SetupTest, TeamModePaintsLowerBodyAndTurretFromTheTwoBlocks) {
  // The second list gives teams in seat order: seat 1 in team 1, seats 3 and 4 in team 2.
  party({1, 3, 4}, {1, 2, 2});
  loadArena();
  EXPECT_EQ(CommonValues::TeamParameterArray[0].active_member, 1);
  EXPECT_EQ(CommonValues::TeamParameterArray[1].active_member, 2);
  struct Case {
    int seat;
    const char* bottom;
    const char* top;
  };
  // Seat 3 in team 2: lower body entry 1, turret entry 9.
  for (const Case& c : {Case{1, "Bottom1", "Top1"}, Case{3, "Bottom2", "Top2"}, Case{4, "Bottom2", "Top2"}}) {
    SCOPED_TRACE(c.seat);
    auto* renderers = tank(c.seat)->findChild("TankRenderers");
    // Material names count from 1, so entry 1 is "Bottom2" and entry 9 "Top2". Seat 3 showing them
    // proves that the team, not the seat, picks the material.
    EXPECT_EQ(renderers->findChild("TankBottom")->get<engine::MeshRenderer>()->sharedMaterial()->name, c.bottom);
    EXPECT_EQ(renderers->findChild("TankTop")->get<engine::MeshRenderer>()->sharedMaterial()->name, c.top);
  }
  // Destroying a member takes it out of its team's count.
  CommonValues::setGameState(State::PLAY);
  // A full tank has 100 health, so one hit destroys seat 3 and leaves seat 4 as the team's only
  // member.
  health(3).TakeDamage(100.0f);
  EXPECT_EQ(CommonValues::TeamParameterArray[1].active_member, 1);
}

TEST_F(SetupTest, LevelsSpawnTheirOwnPartsAndLevelOneShiftsItsGround) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    CommonValues::setGameLevel(level);
    // Reloading under the same name must drop the previous pass's clones, or the ground check
    // below would find two levels at once.
    loadScene("Levels", [](engine::Runtime& r) {
      auto& lm = r.createObject("LevelManager").add<LevelManager3>();
      auto point = [&](const char* name, Vec3 at) {
        auto& o = r.createObject(name);
        // The points are turned by 90 degrees so that a spawn copying their rotation would show up
        // in the angle checks.
        o.transform().setPositionAndRotation(at, engine::fromEuler({0, 90, 0}));
        return engine::Ref<SceneObject>(&o);
      };
      lm.oLightSpawnPoint = point("LightSpawn", {0, 20, 0});
      lm.oGroundSpawnPoint = point("GroundSpawn", {1, 0, 2});
      lm.oBackgroundSpawnPoint = point("BackgroundSpawn", {0, -5, 0});
      for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k);
        lm.oLevelLightArray.push_back(engine::makeTemplate("Light" + n, [](SceneObject&) {}));
        lm.oLevelGroundArray.push_back(engine::makeTemplate("Ground" + n, [](SceneObject&) {}));
        lm.oLevelBackgroundArray.push_back(engine::makeTemplate("Background" + n, [](SceneObject&) {}));
      }
    });
    frames(1);
    const std::string n = std::to_string(level);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rt().find("Ground" + std::to_string(k) + "(Clone)") != nullptr, k == level);
    SceneObject* ground = rt().find("Ground" + n + "(Clone)");
    ASSERT_NE(ground, nullptr);
    // Level 1 lies 0.25 further in x and 0.75 less in z than the spawn point (1, 0, 2); the others
    // sit exactly on it.
    const Vec3 expected = level == 1 ? Vec3(1.25f, 0.0f, 1.25f) : Vec3(1.0f, 0.0f, 2.0f);
    EXPECT_NEAR(glm::length(ground->transform().position() - expected), 0.0f, 1e-5f);
    // The template's own (unturned) rotation, not the placement's.
    EXPECT_NEAR(ground->transform().eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NE(rt().find("Light" + n + "(Clone)"), nullptr);
    ASSERT_NE(rt().find("Background" + n + "(Clone)"), nullptr);
    EXPECT_NEAR(rt().find("Background" + n + "(Clone)")->transform().eulerAngles().y, 0.0f, 1e-3f);
  }
}

TEST_F(SetupTest, HealthBarsKeepTheirSpawnOrientationWhileTheTankTurns) {
  party({3, 4});
  loadArena();
  CommonValues::setGameState(State::PLAY);
  pads().setAxis(3, engine::InputControl::Horizontal, 1.0f);
  advance(0.3);
  const float turned = tank(3)->transform().eulerAngles().y;
  EXPECT_GT(std::abs(turned - 90.0f), 30.0f);  // seat 3's tank started at 90 degrees
  const Quat bar = tank(3)->findChild("HealthBar")->transform().rotation();
  // q and −q are the same rotation, hence the absolute value. A bar turned 30 degrees with its
  // tank would give cos 15° ≈ 0.966, far outside the tolerance.
  EXPECT_NEAR(std::abs(glm::dot(bar, seatRotation(3))), 1.0f, 1e-5f);
  // The aim arrow turns with the tank.
  const Quat arrow = tank(3)->findChild("AimCanvas")->transform().rotation();
  EXPECT_NEAR(std::abs(glm::dot(arrow, tank(3)->transform().rotation())), 1.0f, 1e-5f);
}

TEST_F(SetupTest, MissingSceneDataIsReportedNotCrashedOn) {
  party({1, 2});
  CommonValues::setGameLevel(7);
  loadScene("Bare", [](engine::Runtime& r) {
    auto& pm = r.createObject("PlayerManager").add<PlayerManager3>();
    pm.oPlayerArray.push_back(tankTemplate(1));  // seat 2 has no template, neither has a placement
    r.createObject("LevelManager").add<LevelManager3>();
  });
  frames(3);
  // tank() indexes the active array by seat − 1, so the array needs its slots even when nothing
  // was spawned.
  EXPECT_EQ(tank(1), nullptr);
  EXPECT_EQ(tank(2), nullptr);
  // Unlike a seat that sits out, a party seat whose tank can't be built keeps its state.
  EXPECT_EQ(CommonValues::player(1)->state, 1);
}

}  // namespace
