// "5_Minigame2", the bomber arena: a grid of cells (one unit each) inside a wall ring, with
// pillars on every second cell and destructible blocks; each seat in play walks a bomber,
// lays bombs and blasts the others. One of four stage looks, chosen by iGameLevel.
//
// Geometry (world units, y up): cell (x, z) has its centre at (x, 0, z); the stage is
// W × H cells (11 × 9 for up to four members, 15 × 13 from five), its centre at
// ((W − 1) / 2, 0, (H − 1) / 2). Seat 1 sits at the −z edge, seat 3 at −x (the seats'
// viewing angles); the camera rig follows the bombers still in play.

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/bomber/Pieces.h"
#include "content/bomber/Stages.h"
#include "content/look/Palette.h"
#include "content/minigame/MinigameFrame.h"
#include "content/scenes/Scenes.h"
#include "content/kit/Canvas.h"
#include "content/kit/ColourSample.h"
#include "content/kit/Menu.h"
#include "content/kit/Place.h"
#include "content/kit/Seats.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/arenas/bomber/BlockGenerator.h"
#include "game/arenas/bomber/ComputerPlayer.h"
#include "game/arenas/bomber/DetailGenerator.h"
#include "game/arenas/bomber/GameManager2.h"
#include "game/arenas/bomber/GroundController.h"
#include "game/arenas/bomber/LevelManager2.h"
#include "game/arenas/bomber/OrbitCameraSystem2.h"
#include "game/arenas/bomber/PlayerManager2.h"
#include "game/arenas/bomber/WallGenerator.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Mesh;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using game::state::CommonValues;

constexpr float kCameraFieldOfView = 30.0f;  // degrees: the rig pulls back 2.3 to 3.3 × the spread
constexpr Vec2 kLabelInset{80.0f, 70.0f};  // canvas units: the colour labels in from the screen's edges
constexpr float kLabelShift = 300.0f;        // seats 1 and 2: to the seat's right, clear of the time texts

/// The kept coordinates of the spawn points (the manager moves the others onto the grid):
/// each seat starts in the corner or at the edge on its own side, always on a free cell.
Vec3 sceneSpawnPoint(int seat) {
  static const Vec3 points[8] = {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0},
                                 {1, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  return points[seat - 1];
}

minigame::MinigamePanel panelTexts() {
  minigame::MinigamePanel p;
  p.english.title = "BOMBER ARENA";
  p.english.lines = {
      "LEFT STICK walks your bomber, as seen from you.",
      "ACTION BUTTON drops a bomb: it blasts in 3 s.",
      "Flames break blocks and knock bombers out.",
      "Pick-ups: more bombs, longer blasts.",
      "The last bomber standing wins.",
  };
  p.german.title = "BOMBER-ARENA";
  p.german.lines = {
      "LINKER STICK bewegt deinen Bomber.",
      "AKTIONSTASTE legt eine Bombe: 3 s bis zum Knall.",
      "Flammen sprengen Blöcke und werfen Bomber raus.",
      "Extras: mehr Bomben, längere Flammen.",
      "Wer zuletzt übrig bleibt, gewinnt.",
  };
  return p;
}

}  // namespace

void buildMinigame2(engine::Runtime& rt) {
  // The frame: sound board, "GameManager" (200 s of play, the stage on creation) and the canvas.
  auto& manager = minigame::buildMinigameFrame<game::bomber::GameManager2>(rt, 2, panelTexts());
  kit::eventSystem(rt);

  // The stage the manager will choose for this party, and its look.
  const auto size = game::bomber::GameManager2::stageSizeFor(game::bomber::GameManager2::countMembers());
  const int W = size.width, H = size.height;
  const Vec3 centre(static_cast<float>(W - 1) * 0.5f, 0.0f, static_cast<float>(H - 1) * 0.5f);
  const int level = std::clamp(CommonValues::GameLevel(), 0, bomber::kStageVariants - 1);
  const auto itemBomb = bomber::itemBombTemplate();
  const auto itemFire = bomber::itemFireTemplate();
  std::vector<bomber::StageLook> looks;
  for (int k = 0; k < bomber::kStageVariants; ++k) looks.push_back(bomber::stageLook(k, W, H, itemBomb, itemFire));
  const bomber::StageLook& look = looks[static_cast<size_t>(level)];

  // Camera rig over the stage centre, looking straight down until play begins; its child
  // "OrbitCamera" looks along its local +z at the rig.
  {
    auto& rig = rt.createObject("CameraRig");
    rig.transform().setPosition(centre);
    rig.transform().setEulerAngles({90, 0, 0});
    auto& cam = rt.createObject("OrbitCamera", &rig);
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition(
        {0, 0, -2.3f * std::sqrt(static_cast<float>((W - 3) * (W - 3) + (H - 3) * (H - 3)))});
    auto& c = cam.add<engine::Camera>();
    c.fieldOfView = kCameraFieldOfView;
    // At 16:10 and 4:3 the stage keeps its width on screen, so the corner labels stay clear
    // of its walls.
    c.widthOfAspect = 16.0f / 9.0f;
    c.nearClip = 1.0f;
    c.farClip = 200.0f;
    c.clear = engine::Camera::Clear::Sky;
    c.skyTop = look.sky.top;
    c.skyHorizon = look.sky.horizon;
    c.ambient = look.sky.ambient;
    rig.add<game::bomber::OrbitCameraSystem2>();
  }

  // The variant's light, surroundings and background, laid around the stage centre.
  {
    auto& lightAt = rt.createObject("LightSpawnPoint");
    lightAt.transform().setPositionAndRotation(centre + Vec3(0, 10, 0), engine::fromEuler({55, 35, 0}));
    auto& groundAt = rt.createObject("GroundSpawnPoint");
    groundAt.transform().setPosition(centre);
    auto& backgroundAt = rt.createObject("BackgroundSpawnPoint");
    backgroundAt.transform().setPosition(centre);
    auto& lm = rt.createObject("LevelManager").add<game::bomber::LevelManager2>();
    lm.oLightSpawnPoint = &lightAt;
    lm.oGroundSpawnPoint = &groundAt;
    lm.oBackgroundSpawnPoint = &backgroundAt;
    for (const auto& l : looks) {
      lm.oLevelLightArray.push_back(l.light);
      lm.oLevelGroundArray.push_back(l.ground);
      lm.oLevelBackgroundArray.push_back(l.background);
    }
  }

  // The stage: wall ring and pillars, blocks, decorations (laid on the first frame).
  {
    auto& stage = rt.createObject("Stage");
    auto& walls = stage.add<game::bomber::WallGenerator>();
    auto& blocks = stage.add<game::bomber::BlockGenerator>();
    auto& details = stage.add<game::bomber::DetailGenerator>();
    for (const auto& l : looks) {
      walls.wallPrefab.push_back(l.wall);
      blocks.blockPrefab.push_back(l.block);
      details.detailPrefab.push_back(l.detail);
    }
    walls.game = &manager;
    blocks.game = &manager;
    details.game = &manager;
  }
  // The floor: 2 × 2 units from the origin, scaled to the stage by its controller.
  {
    auto& ground = rt.createObject("Ground");
    ground
        .add<engine::MeshRenderer>(
            Mesh::merge({{Mesh::plane({2, 2}), glm::translate(engine::Mat4(1.0f), Vec3(1, 0, 1))}}), look.floor)
        .castShadows = false;
    ground.add<game::bomber::GroundController>();
  }

  // Seats: spawn points, labels at the seat's edge facing it (hidden for a seat that sits
  // out, its team's colour and name in team mode), and the player manager.
  auto& seats = kit::screenCanvas(rt, "CanvasSeats");
  auto& pm = rt.createObject("PlayerManager").add<game::bomber::PlayerManager2>();
  const auto bomb = bomber::bombTemplate();
  for (int s = 1; s <= 8; ++s) {
    const std::string n = std::to_string(s);
    {
      auto& point = rt.createObject("PlayerSpawnPoint" + n);
      point.transform().setPosition(sceneSpawnPoint(s));
      pm.oPlayerSpawnPointArray.emplace_back(&point);
    }
    {
      kit::Place at = kit::atSeat(s, kLabelInset, {250, 46});
      if (s <= 2) {
        const float r = glm::radians(at.rotation);
        at.offset += Vec2(std::cos(r), std::sin(r)) * kLabelShift;
      }
      pm.oPlayerColorArray.emplace_back(&kit::seatLabel(rt, seats, s, at));
    }
    pm.oPlayerArray.push_back(bomber::bomberTemplate(s, bomb));
  }
  for (int t = 1; t <= 4; ++t)
    pm.oPlayerMaterialArray.push_back(bomber::glowing(look::seatColour(t), 0.12f, "Team" + std::to_string(t)));

  // The computer's bombers: every seat of the party without a controller.
  rt.createObject("ComputerPlayers").add<game::bomber::ComputerPlayer>();
}

}  // namespace content::build
