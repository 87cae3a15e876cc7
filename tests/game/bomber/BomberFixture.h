#pragma once
// A bare bomber arena for the component tests, with real physics and the real stage
// builders: "GameManager" (the bomber's GameManager2), "PlayerManager" with eight spawn
// points (the kept coordinates on free cells), colour samples and characters, the wall,
// block and decoration builders, the ground, the level scenery, and a sound board whose 21
// cues are silent clips. No looks.
//
// Templates: a wall piece (static box), a block (tag "Block", static box, ItemGenerator),
// characters (tag "Player", a ball of radius 0.3 on a dynamic body that keeps its height,
// "Speed" / "isDead" graph, walking sound, a part "body"), a bomb (sphere trigger of
// radius 0.4), a flame (trigger box 0.8 on a kinematic body) and two pick-ups (trigger
// boxes tagged "ItemBomb" and "ItemFire"). Each template array holds four variants.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arenas/bomber/BlockGenerator.h"
#include "game/arenas/bomber/BombController.h"
#include "game/arenas/bomber/DetailGenerator.h"
#include "game/arenas/bomber/ExplosionController.h"
#include "game/arenas/bomber/GameManager2.h"
#include "game/arenas/bomber/GroundController.h"
#include "game/arenas/bomber/ItemController.h"
#include "game/arenas/bomber/ItemGenerator.h"
#include "game/arenas/bomber/LevelManager2.h"
#include "game/arenas/bomber/PlayerController.h"
#include "game/arenas/bomber/PlayerManager2.h"
#include "game/arenas/bomber/WallGenerator.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "tests/game/PartyFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace bombertest {

using engine::SceneObject;
using engine::Vec3;
using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

/// The kept coordinates of the spawn points: seat 1 z, seat 3 x, seat 5 x and z, seat 7 x,
/// seat 8 z; the others are placed on the grid by the manager.
inline Vec3 sceneSpawnPoint(int seat) {
  static const Vec3 points[8] = {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0},
                                 {1, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  return points[seat - 1];
}

inline engine::anim::GraphPtr bomberGraph() {
  auto g = std::make_shared<engine::anim::AnimationGraph>();
  g->number("Speed").trigger("isDead");
  const int idle = g->addState("Idle");
  const int dead = g->addState("Dead");
  g->addAnyStateTransition(dead).when("isDead");
  (void)idle;
  return g;
}

inline engine::ClipRef silentClip(const std::string& name, double seconds = 0.5) {
  return engine::makeClip(name, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.0f));
}

inline engine::TemplateRef flameTemplate() {
  return engine::makeTemplate("Explosion", [](SceneObject& root) {
    auto& body = root.add<engine::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& box = root.add<engine::BoxCollider>(Vec3(0.8f));
    box.setCenter({0, 0.5f, 0});
    box.setTrigger(true);
    root.add<game::bomber::ExplosionController>();
  });
}

inline engine::TemplateRef bombTemplate() {
  auto flame = flameTemplate();
  return engine::makeTemplate("Bomb", [flame](SceneObject& root) {
    auto& sphere = root.add<engine::SphereCollider>(0.4f);
    sphere.setCenter({0, 0.4f, 0});
    sphere.setTrigger(true);
    auto& b = root.add<game::bomber::BombController>();
    b.explosionPrefab = flame;
    b.explosionSE = silentClip("Explosion");
  });
}

inline engine::TemplateRef itemTemplate(const std::string& tag) {
  return engine::makeTemplate(tag, [tag](SceneObject& root) {
    root.setTag(tag);
    auto& box = root.add<engine::BoxCollider>(Vec3(0.6f));
    box.setCenter({0, 0.5f, 0});
    box.setTrigger(true);
    root.add<game::bomber::ItemController>().catchSE = silentClip("Catch");
  });
}

inline engine::TemplateRef blockTemplate() {
  auto bomb = itemTemplate("ItemBomb"), fire = itemTemplate("ItemFire");
  return engine::makeTemplate("Block", [bomb, fire](SceneObject& root) {
    root.setTag("Block");
    root.add<engine::BoxCollider>(Vec3(1.0f)).setCenter({0, 0.5f, 0});
    auto& g = root.add<game::bomber::ItemGenerator>();
    g.itemBombPrefab = bomb;
    g.itemFirePrefab = fire;
  });
}

inline engine::TemplateRef characterTemplate(int seat, engine::TemplateRef bomb) {
  return engine::makeTemplate("Player" + std::to_string(seat), [seat, bomb](SceneObject& root) {
    root.setTag("Player");
    auto& body = root.add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setConstraints(engine::Lock::PositionY | engine::Lock::Rotation);
    root.add<engine::SphereCollider>(0.3f).setCenter({0, 0.5f, 0});
    root.add<engine::anim::AnimationController>(bomberGraph());
    root.add<engine::SoundSource>(silentClip("Walk", 1.0), 0.0f, true);
    auto& part = root.runtime().createObject("body", &root);
    part.add<engine::MeshRenderer>(engine::Mesh::box(), nullptr);
    auto& c = root.add<game::bomber::PlayerController>();
    c.playerNumber = seat;
    c.bombPrefab = bomb;
  });
}

inline engine::TemplateRef emptyTemplate(const std::string& name) {
  return engine::makeTemplate(name, [](SceneObject&) {});
}

inline void buildAudioManager(engine::Runtime& r) {
  auto clip = silentClip("Cue", 2.0);
  auto& obj = r.createObject("AudioManager");
  for (int k = 0; k < game::sound::AudioManager::kCueCount; ++k) obj.add<engine::SoundSource>(clip);
  game::sound::AudioManager::addTo(obj);
}

inline void buildArena(engine::Runtime& rt) {
  buildAudioManager(rt);
  rt.createObject("MainMenuBar").add<engine::ui::Image>();
  auto& gm = rt.createObject("GameManager").add<game::bomber::GameManager2>();

  auto& pm = rt.createObject("PlayerManager").add<game::bomber::PlayerManager2>();
  const auto bomb = bombTemplate();
  for (int s = 1; s <= 8; ++s) {
    const std::string n = std::to_string(s);
    auto& point = rt.createObject("PlayerSpawnPoint" + n);
    point.transform().setPosition(sceneSpawnPoint(s));
    pm.oPlayerSpawnPointArray.emplace_back(&point);
    auto& sample = rt.createObject("PlayerColor" + n);
    sample.add<engine::ui::Text>().text = "Colour" + n;
    sample.add<engine::ui::Image>().color = {0.1f * static_cast<float>(s), 0.0f, 0.0f, 1.0f};
    pm.oPlayerColorArray.emplace_back(&sample);
    pm.oPlayerArray.push_back(characterTemplate(s, bomb));
  }
  for (int t = 1; t <= 4; ++t)
    pm.oPlayerMaterialArray.push_back(engine::Material::create({1, 1, 1, 1}, "Team" + std::to_string(t)));

  auto& stage = rt.createObject("Stage");
  auto& walls = stage.add<game::bomber::WallGenerator>();
  auto& blocks = stage.add<game::bomber::BlockGenerator>();
  auto& details = stage.add<game::bomber::DetailGenerator>();
  const auto wall = engine::makeTemplate("Wall", [](SceneObject& root) {
    root.add<engine::BoxCollider>(Vec3(1.0f)).setCenter({0, 0.5f, 0});
  });
  const auto detail = engine::makeTemplate("Detail", [](SceneObject& root) {
    root.runtime().createObject("Lamp", &root).transform().setLocalPosition({0.3f, 1.25f, 0});
  });
  for (int level = 0; level < 4; ++level) {
    walls.wallPrefab.push_back(wall);
    blocks.blockPrefab.push_back(blockTemplate());
    details.detailPrefab.push_back(detail);
  }
  walls.game = &gm;
  blocks.game = &gm;
  details.game = &gm;

  rt.createObject("Ground").add<game::bomber::GroundController>();
  auto& level = rt.createObject("LevelManager").add<game::bomber::LevelManager2>();
  for (const char* what : {"Light", "Ground", "Background"}) {
    auto& at = rt.createObject(std::string(what) + "SpawnPoint");
    at.transform().setPosition({5, 3, 4});
    for (int k = 0; k < 4; ++k) {
      auto t = emptyTemplate(std::string("Level") + what + std::to_string(k));
      if (std::string(what) == "Light") level.oLevelLightArray.push_back(t), level.oLightSpawnPoint = &at;
      if (std::string(what) == "Ground") level.oLevelGroundArray.push_back(t), level.oGroundSpawnPoint = &at;
      if (std::string(what) == "Background")
        level.oLevelBackgroundArray.push_back(t), level.oBackgroundSpawnPoint = &at;
    }
  }
}

class BomberTest : public testkit::RuntimeTest {
 protected:
  BomberTest() { CommonValues::resetToDefaults(); }
  ~BomberTest() override {
    runtime_.reset();
    CommonValues::resetToDefaults();
  }

  /// A new single-mode (or team-mode when `teams` is given) party of `seats`.
  static void party(const std::vector<int>& seats, const std::vector<int>& teams = {}) {
    gametest::seatParty(teams.empty() ? 1 : 2, seats, teams);
  }

  /// Builds the arena (creation: sizes, rates, spawn points). `beforeFirstFrame` may change
  /// the manager's rates before the stage is generated; then the first frame runs.
  template <class F>
  void loadArena(F beforeFirstFrame) {
    loadScene("5_Minigame2", buildArena);
    beforeFirstFrame(manager());
    frames(2);  // the stage and the characters, then the characters' own first frame
  }
  void loadArena() {
    loadArena([](game::bomber::GameManager2&) {});
  }
  /// An arena without random blocks.
  void loadEmptyArena() {
    loadArena([](game::bomber::GameManager2& g) { g.blockRate = 0.0f; });
  }

  game::bomber::GameManager2& manager() { return *rt().find("GameManager")->get<game::bomber::GameManager2>(); }
  game::bomber::PlayerManager2& players() { return *rt().find("PlayerManager")->get<game::bomber::PlayerManager2>(); }
  SceneObject* character(int seat) { return players().oActivePlayerArray[static_cast<size_t>(seat - 1)].get(); }
  game::bomber::PlayerController& controller(int seat) {
    return *character(seat)->get<game::bomber::PlayerController>();
  }

  /// Objects of the scene whose name is `name` (also those due to leave later, like flames).
  std::vector<SceneObject*> named(const std::string& name) {
    std::vector<SceneObject*> out;
    for (SceneObject* o : rt().objects())
      if (o->name() == name) out.push_back(o);
    return out;
  }
  /// Cells (x, z) of the objects named `name`.
  std::vector<std::pair<int, int>> cellsOf(const std::string& name) {
    std::vector<std::pair<int, int>> out;
    for (SceneObject* o : named(name)) {
      const Vec3 p = o->transform().position();
      out.emplace_back(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z)));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  bool blockAt(int x, int z) {
    for (auto c : cellsOf("Block(Clone)"))
      if (c == std::make_pair(x, z)) return true;
    return false;
  }
  /// Puts a block on cell (x, z) as the block builder would.
  SceneObject* placeBlock(int x, int z) {
    auto* gen = rt().find("Stage")->get<game::bomber::BlockGenerator>();
    return rt().spawn(*gen->blockPrefab[0], {static_cast<float>(x), 0.0f, static_cast<float>(z)},
                      engine::identityRotation());
  }
  /// Moves seat's character onto cell (x, z).
  void putOn(int seat, float x, float z) { character(seat)->transform().setPosition({x, 0.0f, z}); }
  /// Drops a bomb of seat's character with reach `magnitude` at cell (x, z) (the character
  /// stands there for the drop and stays unless moved).
  void bombAt(int seat, int x, int z, int magnitude) {
    controller(seat).fireMagnitude = magnitude;
    putOn(seat, static_cast<float>(x), static_cast<float>(z));
    controller(seat).SetBomb();
  }
};

}  // namespace bombertest
