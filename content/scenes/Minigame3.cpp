// "5_Minigame3", the tank arena: every seat in play drives a tank on a plateau of one of
// four levels (GameLevel) and shoots shells at the others; a tank is out when its health
// is used up, when it touches water or lava, or when it falls off an edge.
//
// Geometry (world units, y up, the display lies in the x-z plane): the ground's top is at
// y = 0 and spans x, z in −24 … 24; seat s's tank spawns kSpawnRadius out on the side its
// viewing angle a looks from, at −(sin a, 0, cos a) × r, facing the centre. The camera rig
// follows the tanks in play (OrbitCameraSystem3); it starts straight above the centre.

#include <cmath>
#include <string>
#include <vector>

#include "content/kit/Canvas.h"
#include "content/kit/ColourSample.h"
#include "content/kit/Menu.h"
#include "content/kit/Place.h"
#include "content/kit/Seats.h"
#include "content/look/Palette.h"
#include "content/minigame/MinigameFrame.h"
#include "content/scenes/Scenes.h"
#include "content/tank/TankLevels.h"
#include "content/tank/TankTemplates.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/arenas/bomber/OrbitCameraSystem3.h"
#include "game/arenas/tank/ComputerPlayer.h"
#include "game/arenas/tank/LevelManager3.h"
#include "game/arenas/tank/PlayerManager3.h"
#include "game/frame/GameManager3.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Material;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using game::state::CommonValues;

constexpr float kSpawnRadius = 14.0f;
constexpr float kCameraStart = 78.0f;       // units from the rig, straight above the centre
constexpr Vec2 kChipInset{40.0f, 40.0f};   // canvas units in from the seat's edge
constexpr Vec2 kChipSize{230.0f, 44.0f};
constexpr float kChipShift = 330.0f;        // seats 1 and 2: to the seat's right, clear of the time texts at 4:3 too

minigame::MinigamePanel panelTexts() {
  minigame::MinigamePanel p;
  p.english.title = "TANK ARENA";
  p.english.lines = {
      "LEFT STICK: up and down drive, left and right turn.",
      "Hold the ACTION BUTTON to charge, let go to fire.",
      "Two good hits and a tank is done for.",
      "Keep out of water and lava, and off the edges.",
      "The last tank standing wins.",
  };
  p.german.title = "PANZER-ARENA";
  p.german.lines = {
      "LINKER STICK: vor und zurück fahren, seitlich drehen.",
      "AKTIONSTASTE halten zum Laden, loslassen zum Feuern.",
      "Zwei gute Treffer und ein Panzer ist hin.",
      "Meide Wasser, Lava und die Abgründe.",
      "Der letzte Panzer gewinnt.",
  };
  return p;
}

}  // namespace

void buildMinigame3(engine::Runtime& rt) {
  // The frame: sound board, "GameManager" (200 s of play) and the shared minigame canvas.
  auto& manager = minigame::buildMinigameFrame<game::frame::GameManager3>(rt, 3, panelTexts());
  manager.timeLimit = 200.0f;
  kit::eventSystem(rt);

  // Layers: tanks are what a shell's blast searches; shells pass through each other.
  auto& physics = engine::physicsWorld(rt);
  physics.setLayerName(tank::kTankLayer, "Players");
  physics.setLayerName(tank::kShellLayer, "Shells");
  physics.setLayersCollide(tank::kShellLayer, tank::kShellLayer, false);

  // The camera rig: its child "OrbitCamera" looks along its local +z at the rig's origin.
  {
    auto& rig = rt.createObject("CameraRig");
    rig.transform().setEulerAngles({90, 0, 0});
    auto& cam = rt.createObject("OrbitCamera", &rig);
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition({0, 0, -kCameraStart});
    auto& c = cam.add<engine::Camera>();
    c.fieldOfView = 31.0f;
    c.nearClip = 1.0f;
    c.farClip = 400.0f;
    c.clear = engine::Camera::Clear::Color;
    c.backgroundColor = {0.05f, 0.06f, 0.1f, 1};
    c.ambient = {0.36f, 0.37f, 0.42f};
    rig.add<game::bomber::OrbitCameraSystem3>();
  }

  // The level: light, ground and background of GameLevel.
  std::vector<Vec3> spawns;
  for (int s = 1; s <= 8; ++s) spawns.push_back(kit::seatPoint(s, kSpawnRadius));
  {
    auto& o = rt.createObject("LevelManager");
    auto& lm = o.add<game::tank::LevelManager3>();
    auto placement = [&](const char* name, Vec3 at) {
      auto& p = rt.createObject(name);
      p.transform().setPosition(at);
      return engine::Ref<SceneObject>(&p);
    };
    lm.oLightSpawnPoint = placement("LightSpawnPoint", {0, 30, 0});
    lm.oGroundSpawnPoint = placement("GroundSpawnPoint", {0, 0, 0});
    lm.oBackgroundSpawnPoint = placement("BackgroundSpawnPoint", {0, -45, 0});
    lm.oBackgroundObjSpawnPoint = placement("BackgroundObjSpawnPoint", {0, -45, 0});
    for (int l = 0; l < tank::kLevelCount; ++l) {
      lm.oLevelLightArray.push_back(tank::levelLightTemplate(l));
      lm.oLevelGroundArray.push_back(tank::levelGroundTemplate(l, spawns));
      lm.oLevelBackgroundArray.push_back(tank::levelBackgroundTemplate(l));
    }
  }

  // Seats: tank placements and colour samples, and the player manager.
  auto& seats = kit::screenCanvas(rt, "CanvasSeats");
  auto& pm = rt.createObject("PlayerManager").add<game::tank::PlayerManager3>();
  const auto shell = tank::shellTemplate(physics.layerMask({"Players"}));
  const auto explosion = tank::tankExplosionTemplate();
  for (int s = 1; s <= 8; ++s) {
    const std::string n = std::to_string(s);
    {
      auto& p = rt.createObject("TankSpawnPoint" + n);
      p.transform().setPositionAndRotation(kit::seatPoint(s, kSpawnRadius, 0.0f, tank::kTankRestHeight),
                                           kit::seatRotation(s));
      pm.oPlayerSpawnPointArray.emplace_back(&p);
    }
    // Label: a chip in the seat's colour with its name (its team's in team mode), at the seat's edge,
    // facing it; hidden for a seat that sits out.
    {
      kit::Place at = kit::atSeat(s, kChipInset, kChipSize);
      if (s <= 2) {
        const float r = glm::radians(at.rotation);
        at.offset += Vec2(std::cos(r), std::sin(r)) * kChipShift;
      }
      pm.oPlayerColorArray.emplace_back(&kit::seatLabel(rt, seats, s, at));
    }
    pm.oPlayerArray.push_back(tank::tankTemplate(s, shell, explosion));
  }
  // Team materials: lower bodies at team − 1, turrets (a shade lighter) at team − 1 + 8.
  for (int part = 0; part < 2; ++part)
    for (int t = 1; t <= 8; ++t) {
      const Vec4 c = look::seatColour(t);
      const Vec4 shade = part == 0 ? c : Vec4(glm::mix(Vec3(c), Vec3(1.0f), 0.25f), 1.0f);
      auto m = Material::create(shade, (part == 0 ? "TeamBody" : "TeamTurret") + std::to_string(t));
      m->emission = Vec3(shade) * 0.12f;
      pm.oPlayerMaterialArray.push_back(m);
    }
  // The computer's tanks: every seat of the party without a controller.
  rt.createObject("ComputerPlayers").add<game::tank::ComputerPlayer>();
}

}  // namespace content::build
