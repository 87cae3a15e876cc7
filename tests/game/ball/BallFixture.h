#pragma once
// A bare ball arena for the component tests: eight seats around the centre at their
// viewing angles, each with a movement area, paddle, wall and damage-display placements;
// paddle, wall, closed-wall, damage-display, ball and item templates with real physics;
// "PlayerManager", "BallManager", "ItemManager" and "AreaItem". No looks, no sound board.
//
// Geometry (units): seat s sits at distance 12.5 (wall centre) on the side its viewing
// angle looks from; its paddle spawns at 11; its area is a wedge between 6.5 and 11.4
// from the centre. The game state is set by the tests.

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arenas/ball/BallManager.h"
#include "game/arenas/ball/BallMovement.h"
#include "game/arenas/ball/ItemManager.h"
#include "game/arenas/ball/PlayerHealth.h"
#include "game/arenas/ball/ServeHint.h"
#include "game/arenas/ball/StrikeLights.h"
#include "game/arenas/ball/PlayerManager.h"
#include "game/arenas/ball/PlayerMovement.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "tests/game/PartyFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace balltest {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;
using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

inline float seatAngle(int seat) { return CommonValues::fPlayerViewpointArray[static_cast<size_t>(seat - 1)]; }
inline Quat seatRotation(int seat) { return engine::fromEuler({0.0f, seatAngle(seat), 0.0f}); }
/// A point `t` along seat's side and `r` out from the centre towards the seat.
inline Vec3 seatPoint(int seat, float r, float t = 0.0f) { return seatRotation(seat) * Vec3(t, 0.0f, -r); }

inline constexpr float kAreaCentre = 7.5f;
inline constexpr float kPaddleSpawn = 11.0f;
inline constexpr float kWallCentre = 12.5f;

inline engine::PhysicsMaterial bouncy() {
  engine::PhysicsMaterial m;
  m.friction = 0.0f;
  m.bounciness = 1.0f;
  m.frictionCombine = engine::Combine::Minimum;
  return m;
}

inline void addBox(SceneObject& o, Vec3 size = Vec3(1.0f)) {
  o.add<engine::BoxCollider>(size).setMaterial(bouncy());
}

struct ArenaOptions {
  bool items = true;
};

inline void buildArena(engine::Runtime& rt, ArenaOptions opt = {}) {
  auto& managerObj = rt.createObject("PlayerManager");
  auto& pm = managerObj.add<game::ball::PlayerManager>();
  for (int s = 1; s <= 8; ++s) {
    const std::string n = std::to_string(s);
    auto& area = rt.createObject("AreaPlayer" + std::to_string(s - 1));
    area.transform().setPositionAndRotation(seatPoint(s, kAreaCentre), seatRotation(s));
    // Outline in order, local (x, z): wide at the wall, narrow towards the centre.
    area.add<engine::MeshRenderer>(
        engine::Mesh::polygon({{-2.3f, -3.9f}, {2.3f, -3.9f}, {0.8f, 1.0f}, {-0.8f, 1.0f}}), nullptr);
    auto point = [&](const std::string& name, float r) {
      auto& o = rt.createObject(name + n);
      o.transform().setPositionAndRotation(seatPoint(s, r), seatRotation(s));
      return engine::Ref<SceneObject>(&o);
    };
    pm.oPlayerSpawnPointArray.push_back(point("PaddleSpawn", kPaddleSpawn));
    pm.oPlayerWallSpawnPointArray.push_back(point("WallSpawn", kWallCentre));
    pm.oPlayerHealthSpawnPointArray.push_back(point("HealthSpawn", 13.3f));
    auto& sample = rt.createObject("Colour" + n);
    sample.add<engine::ui::Text>().text = "Colour" + n;
    sample.add<engine::ui::Image>().color = {0.1f * static_cast<float>(s), 0.0f, 0.0f, 1.0f};
    pm.oPlayerColorArray.emplace_back(&sample);

    pm.oPlayerArray.push_back(engine::makeTemplate("Player" + n, [](SceneObject& root) {
      root.transform().setLocalScale({5, 1, 1});
      auto& body = root.add<engine::RigidBody>();
      body.setKinematic(true);
      body.setUseGravity(false);
      addBox(root);
      root.add<engine::MeshRenderer>(engine::Mesh::box(), nullptr);
      root.add<game::ball::PlayerMovement>();
    }));
    pm.oPlayerWallArray.push_back(engine::makeTemplate("Wall" + n, [](SceneObject& root) {
      addBox(root, {10, 1.2f, 1});
      root.add<engine::MeshRenderer>(engine::Mesh::box(), nullptr);
      root.add<game::ball::PlayerHealth>();
    }));
    pm.oPlayerHealthArray.push_back(engine::makeTemplate("Health" + n, [](SceneObject& root) {
      root.transform().setLocalScale({2.75f, 0.1f, 1.0f});
    }));
  }
  pm.oPlayerWallArray.push_back(engine::makeTemplate("WallClosed", [](SceneObject& root) { addBox(root, {10, 1.2f, 1}); }));
  for (int t = 1; t <= 4; ++t) pm.oPlayerMaterialArray.push_back(engine::Material::create({1, 1, 1, 1}, "Team" + std::to_string(t)));

  auto& ballsObj = rt.createObject("BallManager");
  auto& bm = ballsObj.add<game::ball::BallManager>();
  bm.oBallArray.push_back(engine::makeTemplate("Ball", [](SceneObject& root) {
    root.transform().setLocalScale({1.1f, 1, 1.1f});
    auto& body = root.add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setDrag(0.0f);
    body.setConstraints(engine::Lock::PositionY | engine::Lock::Rotation);
    root.add<engine::SphereCollider>(0.5f).setMaterial(bouncy());
    root.add<game::ball::BallMovement>();
  }));

  rt.createObject("AreaItem");
  auto& itemsObj = rt.createObject("ItemManager");
  auto& im = itemsObj.add<game::ball::ItemManager>();
  if (opt.items)
    for (int k = 1; k <= 3; ++k) im.oItemArray.push_back(engine::makeTemplate("Item" + std::to_string(k), [](SceneObject&) {}));
}

class BallTest : public testkit::RuntimeTest {
 protected:
  BallTest() { CommonValues::resetToDefaults(); }
  ~BallTest() override { CommonValues::resetToDefaults(); }

  /// A new single-mode (or team-mode when `teams` is given) party of `seats`.
  static void party(const std::vector<int>& seats, const std::vector<int>& teams = {}) {
    gametest::seatParty(teams.empty() ? 1 : 2, seats, teams);
    // What the minigame manager does on creation.
    CommonValues::setNumberOfBalls(0);
    CommonValues::setNumberOfItems(0);
    CommonValues::iNumberOfDeaths = 0;
    CommonValues::setGameState(State::INIT);
  }

  /// The arena with its first frame run (seats refreshed, the first ball served).
  void loadArena(ArenaOptions opt = {}) {
    loadScene("BallFixture", [opt](engine::Runtime& r) { buildArena(r, opt); });
    frames(1);
  }

  game::ball::PlayerManager& players() { return *rt().find("PlayerManager")->get<game::ball::PlayerManager>(); }
  game::ball::BallManager& balls() { return *rt().find("BallManager")->get<game::ball::BallManager>(); }
  game::ball::ItemManager& items() { return *rt().find("ItemManager")->get<game::ball::ItemManager>(); }
  SceneObject* paddle(int seat) { return players().oActivePlayerArray[static_cast<size_t>(seat - 1)].get(); }
  SceneObject* ball(int n) {
    auto& a = balls().oActiveBallArray;
    return static_cast<size_t>(n) < a.size() ? a[static_cast<size_t>(n)].get() : nullptr;
  }
  engine::RigidBody& bodyOf(SceneObject& o) { return *o.get<engine::RigidBody>(); }

  /// Puts ball n at `at` moving with `velocity` (a teleport keeps the body's velocity).
  void launch(int n, Vec3 at, Vec3 velocity) {
    SceneObject* b = ball(n);
    b->transform().setPosition(at);
    bodyOf(*b).setVelocity(velocity);
  }
};

}  // namespace balltest
