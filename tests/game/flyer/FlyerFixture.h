#pragma once
// A bare flyer arena for the component tests, with real physics: eight flyer templates
// (body held in its plane, a sphere of radius 0.4, the two wing states, two eyes, four
// sounds), their placements in three lanes, colour samples, team materials, the ground
// "GroundDamage" (top at y = 0), and the obstacle course with its obstacle template (a
// stone wall whose stones carry "Damage" colliders around a 3-unit gap trigger, and a
// decoration). No looks, no sound board, no minigame manager: the tests set the game state
// and GameManager4's time.
//
// Geometry (units): lanes 1, 2, 3 at z = 0, 2, 4; seat s in lane (s − 1) % 3 at
// x = −1.5 s, height 4; obstacles enter at x = 12 and retire left of x = −14.

#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arenas/flyer/Bird.h"
#include "game/arenas/flyer/Pipe.h"
#include "game/arenas/flyer/PipeManager.h"
#include "game/arenas/flyer/PlayerManager4.h"
#include "game/frame/GameManager4.h"
#include "game/state/CommonValues.h"
#include "tests/game/PartyFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace flyertest {

using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;
using game::state::CommonValues;
using game::state::State;
namespace wd = Pellwick::ArcadeGame::WingDrift;

inline constexpr float kJump = 8.0f;
inline constexpr float kCeiling = 9.0f;
inline constexpr float kRadius = 0.4f;
inline constexpr float kStartHeight = 4.0f;
inline float laneZ(int lane) { return 2.0f * static_cast<float>(lane - 1); }
inline int laneOf(int seat) { return (seat - 1) % 3 + 1; }
inline Vec3 seatStart(int seat) { return {-1.5f * static_cast<float>(seat), kStartHeight, laneZ(laneOf(seat))}; }
/// The flyers face +x: yaw −90.
inline engine::Quat facing() { return engine::fromEuler({0.0f, -90.0f, 0.0f}); }

inline const std::vector<float>& gapHeights() {
  static const std::vector<float> h{2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f};
  return h;
}
inline Vec4 gapColour(int i) { return {0.1f * static_cast<float>(i + 1), 0.5f, 0.2f, 1.0f}; }

inline engine::ClipRef blip(const char* name) { return engine::synth::bufferClip(name, std::vector<float>(2205, 0.1f)); }

inline std::shared_ptr<const engine::anim::AnimationGraph> wingGraph() {
  using namespace engine::anim;
  auto g = std::make_shared<AnimationGraph>();
  const int loop = g->addState("Bird_Flap_Loop", std::make_shared<AnimationClip>("Loop", 0.5f, true));
  const int flap = g->addState("Bird_Flap", std::make_shared<AnimationClip>("Flap", 0.3f));
  g->addTransition(flap, loop).atExitTime(1.0f);
  return g;
}

inline engine::TemplateRef flyerTemplate(int seat) {
  return engine::makeTemplate("Bird" + std::to_string(seat), [seat](SceneObject& root) {
    auto& rt = root.runtime();
    auto& body = root.add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setConstraints(engine::Lock::PositionX | engine::Lock::PositionZ | engine::Lock::RotationX |
                        engine::Lock::RotationY);
    root.add<engine::SphereCollider>(kRadius);
    auto& anim = root.add<engine::anim::AnimationController>(wingGraph());
    auto& centre = rt.createObject("Bird_Center", &root);
    centre.add<engine::MeshRenderer>(engine::Mesh::sphere(kRadius), engine::Material::create({1, 1, 1, 1}, "Plain"));
    auto& left = rt.createObject("LeftEye", &root);
    auto& right = rt.createObject("RightEye", &root);
    auto& bird = root.add<wd::Bird>();
    bird.playerNumber = seat;
    bird.rigidBody = &body;
    bird.animator = &anim;
    bird.leftEye = &left;
    bird.rightEye = &right;
    bird.soundFlap = &root.add<engine::SoundSource>(blip("Flap"));
    bird.soundDeathImpact = &root.add<engine::SoundSource>(blip("DeathImpact"));
    bird.soundImpact = &root.add<engine::SoundSource>(blip("Impact"));
    bird.soundScore = &root.add<engine::SoundSource>(blip("Score"));
    bird.jumpForce = kJump;
    bird.maximumHeight = kCeiling;
  });
}

/// One obstacle: the gap part "StoneWall" with "Stone1" below the gap and "Stone2" above
/// it (each 10 units tall, their colliders named "...Damage"), the trigger "Gap" between
/// them, and the decoration "Sprite".
inline engine::TemplateRef obstacleTemplate() {
  return engine::makeTemplate("Pipe", [](SceneObject& root) {
    auto& rt = root.runtime();
    auto& wall = rt.createObject("StoneWall", &root);
    for (int k = 1; k <= 2; ++k) {
      auto& stone = rt.createObject("Stone" + std::to_string(k), &wall);
      stone.transform().setLocalPosition({0.0f, k == 1 ? -6.5f : 6.5f, 0.0f});
      stone.add<engine::MeshRenderer>(engine::Mesh::box({1, 10, 1}), engine::Material::create({1, 1, 1, 1}, "Stone"));
      auto& damage = rt.createObject("StoneDamage" + std::to_string(k), &stone);
      damage.add<engine::BoxCollider>(Vec3(1.0f, 10.0f, 1.0f));
    }
    auto& gap = rt.createObject("Gap", &wall);
    gap.add<engine::BoxCollider>(Vec3(1.0f, 3.0f, 1.0f)).setTrigger(true);
    auto& sprite = rt.createObject("Sprite", &root);
    auto& pipe = root.add<wd::Pipe>();
    pipe.differentHeights = gapHeights();
    for (int i = 0; i < static_cast<int>(gapHeights().size()); ++i) pipe.differentColors.push_back(gapColour(i));
    pipe.stoneWall = &wall;
    pipe.sprite = &sprite;
  });
}

struct ArenaOptions {
  float moveSpeed = 6.0f;
  bool course = true;
};

inline void buildArena(engine::Runtime& rt, ArenaOptions opt = {}) {
  auto& pm = rt.createObject("PlayerManager").add<game::flyer::PlayerManager4>();
  for (int s = 1; s <= 8; ++s) {
    const std::string n = std::to_string(s);
    auto& at = rt.createObject("BirdSpawn" + n);
    at.transform().setPositionAndRotation(seatStart(s), facing());
    pm.oPlayerSpawnPointArray.emplace_back(&at);
    auto& sample = rt.createObject("Colour" + n);
    sample.add<engine::ui::Text>().text = "Colour" + n;
    sample.add<engine::ui::Image>().color = {0.1f * static_cast<float>(s), 0.0f, 0.0f, 1.0f};
    pm.oPlayerColorArray.emplace_back(&sample);
    pm.oPlayerArray.push_back(flyerTemplate(s));
  }
  for (int t = 1; t <= 4; ++t) pm.oPlayerMaterialArray.push_back(engine::Material::create({1, 1, 1, 1}, "Team" + std::to_string(t)));

  auto& ground = rt.createObject("GroundDamage");
  ground.transform().setPosition({0.0f, -0.5f, 2.0f});
  ground.add<engine::BoxCollider>(Vec3(60.0f, 1.0f, 10.0f));

  if (!opt.course) return;
  auto& course = rt.createObject("PipeManager").add<wd::PipeManager>();
  course.pipePrefab = obstacleTemplate();
  course.moveSpeed = opt.moveSpeed;
  for (int lane = 1; lane <= 3; ++lane) {
    auto& at = rt.createObject("PipeSpawn" + std::to_string(lane));
    at.transform().setPosition({12.0f, 0.0f, laneZ(lane)});
    course.pipeSpawnPointArray.emplace_back(&at);
  }
  auto& out = rt.createObject("PipeRemove");
  out.transform().setPosition({-14.0f, 0.0f, 0.0f});
  course.pipeRemovePointArray.emplace_back(&out);
}

class FlyerTest : public testkit::RuntimeTest {
 protected:
  FlyerTest() { reset(); }
  ~FlyerTest() override {
    runtime_.reset();
    reset();
  }
  static void reset() {
    CommonValues::resetToDefaults();
    game::frame::GameManager4::timeLimit = 200.0f;
    game::frame::GameManager4::time = 200.0f;
  }

  /// A new single-mode (or team-mode when `teams` is given) party of `seats`, in INIT.
  static void party(const std::vector<int>& seats, const std::vector<int>& teams = {}) {
    gametest::seatParty(teams.empty() ? 1 : 2, seats, teams);
    CommonValues::iNumberOfDeaths = 0;
    CommonValues::setGameState(State::INIT);
  }

  /// The arena with its first frame run (seats refreshed, flyers spawned).
  void loadArena(ArenaOptions opt = {}) {
    loadScene("FlyerFixture", [opt](engine::Runtime& r) { buildArena(r, opt); });
    frames(1);
  }

  game::flyer::PlayerManager4& players() { return *rt().find("PlayerManager")->get<game::flyer::PlayerManager4>(); }
  wd::PipeManager& course() { return *rt().find("PipeManager")->get<wd::PipeManager>(); }
  SceneObject* flyer(int seat) { return players().oActivePlayerArray[static_cast<size_t>(seat - 1)].get(); }
  wd::Bird& bird(int seat) { return *flyer(seat)->get<wd::Bird>(); }
  engine::RigidBody& body(int seat) { return *flyer(seat)->get<engine::RigidBody>(); }
};

}  // namespace flyertest
