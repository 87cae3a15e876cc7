#pragma once
// A bare tank arena for the component tests: a 40 × 40 floor (top at y = 0) with an edge
// to fall from, a pool "Water" and a pool "Lava" beside it, eight tank placements facing
// the centre from the seats' sides, colour samples, and tank, shell and explosion
// templates with real physics and sound sources. No looks, no sound board, no manager:
// the tests set the game state.
//
// Geometry (units): the floor spans x, z in −20 … 20; seat s's tank spawns 12 from the
// centre on its side, facing the centre. The water pool's surface lies at x 24 … 30,
// z −3 … 3, the lava's at x −30 … −24, both beyond the floor's edge and 1 below its top.

#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/arenas/tank/LevelManager3.h"
#include "game/arenas/tank/PlayerManager3.h"
#include "game/arenas/tank/ShellExplosion.h"
#include "game/arenas/tank/TankHealth.h"
#include "game/arenas/tank/TankMovement.h"
#include "game/arenas/tank/TankShooting.h"
#include "game/arenas/tank/UIDirectionControl.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "tests/game/PartyFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace tanktest {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;
using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;
using game::tank::PlayerManager3;
using namespace game::tank::Complete;

inline constexpr int kTankLayer = 8;
inline constexpr float kSpawnRadius = 12.0f;
inline constexpr float kTankMass = 10.0f;

inline Quat seatRotation(int seat) {
  return engine::fromEuler({0.0f, CommonValues::fPlayerViewpointArray[static_cast<size_t>(seat - 1)], 0.0f});
}
inline Vec3 seatPoint(int seat, float r) { return seatRotation(seat) * Vec3(0.0f, 0.0f, -r); }

/// Silent clips of their own, told apart by name.
inline engine::ClipRef clip(const std::string& name, double seconds = 0.5) {
  return engine::makeClip(name, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.0f));
}
struct Clips {
  engine::ClipRef idle = clip("Idle", 1.0), driving = clip("Driving", 1.0), charging = clip("Charging"),
                  fire = clip("Fire"), explosion = clip("Explosion", 1.5);
};
inline const Clips& clips() {
  static const Clips c;
  return c;
}

/// A slider of range `min` … `max` with a fill image, under `parent`.
inline engine::ui::Slider& addSlider(engine::Runtime& rt, SceneObject& parent, const std::string& name, float min,
                                     float max) {
  auto& o = rt.createObject(name, &parent);
  o.add<engine::ui::RectTransform>().stretch();
  auto& slider = o.add<engine::ui::Slider>();
  slider.setRange(min, max);
  auto& fill = rt.createObject("Fill", &o);
  slider.fillRect = &fill.add<engine::ui::RectTransform>();
  fill.add<engine::ui::Image>();
  return slider;
}

inline engine::TemplateRef explosionTemplate() {
  return engine::makeTemplate("TankExplosion", [](SceneObject& root) {
    auto& fx = root.add<engine::ParticleEffect>();
    fx.playOnAwake = false;
    fx.looping = false;
    fx.duration = 1.0f;
    root.add<engine::SoundSource>(clips().explosion);
  });
}

inline engine::TemplateRef shellTemplate() {
  return engine::makeTemplate("Shell", [](SceneObject& root) {
    root.add<engine::RigidBody>().setMass(0.2f);
    root.add<engine::SphereCollider>(0.2f).setTrigger(true);
    auto& shell = root.add<ShellExplosion>();
    shell.m_TankMask = engine::layerBit(kTankLayer);
    auto& fxObj = root.runtime().createObject("ShellExplosion", &root);
    auto& fx = fxObj.add<engine::ParticleEffect>();
    fx.playOnAwake = false;
    fx.looping = false;
    fx.duration = 1.5f;
    shell.m_ExplosionParticles = &fx;
    shell.m_ExplosionAudio = &fxObj.add<engine::SoundSource>(clips().explosion);
  });
}

/// Tank of seat s: a 1.6 × 1.2 × 2 box body on layer kTankLayer, its renderers, muzzle
/// (1.5 ahead, 1 up), health bar under a direction control and aim arrow.
inline engine::TemplateRef tankTemplate(int s) {
  return engine::makeTemplate("Tank" + std::to_string(s), [s](SceneObject& root) {
    engine::Runtime& rt = root.runtime();
    root.setLayer(kTankLayer);
    auto& body = root.add<engine::RigidBody>();
    body.setMass(kTankMass);
    body.setConstraints(engine::Lock::RotationX | engine::Lock::RotationZ);
    root.add<engine::BoxCollider>(Vec3(1.6f, 1.2f, 2.0f)).setCenter({0, 0.6f, 0});
    auto& renderers = rt.createObject("TankRenderers", &root);
    for (const char* part : {"TankBottom", "TankTop"})
      rt.createObject(part, &renderers).add<engine::MeshRenderer>(engine::Mesh::box(), nullptr);
    auto& muzzle = rt.createObject("FireTransform", &root);
    muzzle.transform().setLocalPosition({0, 1.0f, 1.5f});
    auto& engineSound = root.add<engine::SoundSource>(clips().idle, 1.0f, true, true);
    engineSound.setPitch(1.0f);
    root.add<engine::SoundSource>();
    root.add<engine::SoundSource>();

    auto& healthRoot = rt.createObject("HealthBar", &root);
    healthRoot.add<UIDirectionControl>();
    auto& canvasObj = rt.createObject("Canvas", &healthRoot);
    canvasObj.add<engine::ui::RectTransform>().sizeDelta = {200, 40};
    canvasObj.add<engine::ui::Canvas>().renderMode = engine::ui::RenderMode::WorldSpace;
    auto& healthSlider = addSlider(rt, canvasObj, "HealthSlider", 0.0f, 100.0f);
    auto& aimCanvas = rt.createObject("AimCanvas", &root);
    aimCanvas.add<engine::ui::RectTransform>().sizeDelta = {40, 200};
    aimCanvas.add<engine::ui::Canvas>().renderMode = engine::ui::RenderMode::WorldSpace;
    auto& aimSlider = addSlider(rt, aimCanvas, "AimSlider", 15.0f, 30.0f);

    auto& move = root.add<TankMovement>();
    move.m_PlayerNumber = s;
    move.oSoundIdle = clips().idle;
    move.oSoundDriving = clips().driving;
    auto& shoot = root.add<TankShooting>();
    shoot.m_PlayerNumber = s;
    shoot.m_Shell = shellTemplate();
    shoot.m_FireTransform = &muzzle;
    shoot.m_AimSlider = &aimSlider;
    shoot.oSoundCharging = clips().charging;
    shoot.oSoundFire = clips().fire;
    auto& health = root.add<TankHealth>();
    health.m_PlayerNumber = s;
    health.m_Slider = &healthSlider;
    health.m_FillImage = healthSlider.fillRect->object().get<engine::ui::Image>();
    health.m_ExplosionPrefab = explosionTemplate();
  });
}

inline void buildArena(engine::Runtime& rt) {
  engine::physicsWorld(rt).setLayerName(kTankLayer, "Players");
  {
    auto& floor = rt.createObject("Ground");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.add<engine::BoxCollider>(Vec3(40.0f, 1.0f, 40.0f));
  }
  for (const char* pool : {"Water", "Lava"}) {
    auto& o = rt.createObject(pool);
    o.transform().setPosition({std::string(pool) == "Water" ? 27.0f : -27.0f, -1.5f, 0});
    o.add<engine::BoxCollider>(Vec3(6.0f, 1.0f, 6.0f));
  }
  auto& pm = rt.createObject("PlayerManager").add<PlayerManager3>();
  for (int s = 1; s <= 8; ++s) {
    const std::string n = std::to_string(s);
    auto& spawn = rt.createObject("TankSpawn" + n);
    spawn.transform().setPositionAndRotation(seatPoint(s, kSpawnRadius), seatRotation(s));
    pm.oPlayerSpawnPointArray.emplace_back(&spawn);
    auto& sample = rt.createObject("Colour" + n);
    sample.add<engine::ui::Text>().text = "Colour" + n;
    sample.add<engine::ui::Image>().color = {0.1f * static_cast<float>(s), 0.0f, 0.0f, 1.0f};
    pm.oPlayerColorArray.emplace_back(&sample);
    pm.oPlayerArray.push_back(tankTemplate(s));
  }
  // Lower bodies at team − 1, turrets at team − 1 + 8.
  for (const char* part : {"Bottom", "Top"})
    for (int k = 1; k <= 8; ++k)
      pm.oPlayerMaterialArray.push_back(engine::Material::create({1, 1, 1, 1}, std::string(part) + std::to_string(k)));
}

class TankTest : public testkit::RuntimeTest {
 protected:
  TankTest() { CommonValues::resetToDefaults(); }
  ~TankTest() override {
    runtime_.reset();
    CommonValues::resetToDefaults();
  }

  /// A new single-mode (or team-mode when `teams` is given) party of `seats`.
  static void party(const std::vector<int>& seats, const std::vector<int>& teams = {}) {
    gametest::seatParty(teams.empty() ? 1 : 2, seats, teams);
    CommonValues::iNumberOfDeaths = 0;
    CommonValues::setGameState(State::INIT);
  }

  /// The arena with its first frames run (seats refreshed, tanks settled on the floor).
  void loadArena() {
    loadScene("TankFixture", [](engine::Runtime& r) { buildArena(r); });
    frames(6);
  }

  PlayerManager3& players() { return *rt().find("PlayerManager")->get<PlayerManager3>(); }
  SceneObject* tank(int seat) { return players().oActivePlayerArray[static_cast<size_t>(seat - 1)].get(); }
  TankHealth& health(int seat) { return *tank(seat)->get<TankHealth>(); }
  TankShooting& shooting(int seat) { return *tank(seat)->get<TankShooting>(); }
  TankMovement& movement(int seat) { return *tank(seat)->get<TankMovement>(); }
  engine::RigidBody& body(int seat) { return *tank(seat)->get<engine::RigidBody>(); }
  engine::SoundSource& sound(int seat, int k) { return *tank(seat)->getAll<engine::SoundSource>()[static_cast<size_t>(k)]; }

  /// Live shells (spawned copies not yet removed).
  std::vector<SceneObject*> shells() {
    std::vector<SceneObject*> out;
    for (SceneObject* o : rt().objects())
      if (o->name() == "Shell(Clone)" && !o->markedForRemoval()) out.push_back(o);
    return out;
  }

  /// A shell spawned at `at`, resting in the air (no gravity) until something touches it.
  SceneObject* dropShell(Vec3 at) {
    SceneObject* s = rt().spawn(*shellTemplate(), at, engine::identityRotation());
    s->get<engine::RigidBody>()->setUseGravity(false);
    return s;
  }
};

}  // namespace tanktest
